-- An orchard, seen from under its trees, and the crates that the fruit is gathered in.

pack "MiniGame_Pack_1"

local S = scenery

-- A row of overlapping crowns along the top of the screen.
local function boughs(y, radius, colour, phase)
  return {
    S.band(S.top, y, colour),
    each(15, function(i) return circle(i * 128 - 290, y + 20 * math.sin(i * 1.9 + phase), radius, colour) end),
  }
end

local function trunk(x, flip)
  return place(x, 0, {
    S.shadow(0, 640, 260),
    path("M-62 642Q-28 560-34 380Q-36 200-70 40H6Q14 150 40 190Q90 150 130 50H180Q130 190 46 280Q30 540 70 642Z",
      horizontal("#a9713f", "#8a5730")),
    stroke("M-8 330q-8 60 0 110M18 470q-2 60 12 110M-14 520q-4 40-14 70", "#74461f", 4, { opacity = 0.5 }),
  }, { flip = flip })
end

backdrop { name = "orchard/backdrop", svg = {
  S.sky(), S.cloud(470, 250, 170), S.cloud(930, 215, 130),
  S.hill(420, "#cdeeb4", 30, 1.2),
  each(9, function(i) return S.tree(i * 150 - 60, 462, 92, { leaves = "#a3dd8b" }) end),
  S.hill(480, "#a2e285", 14, 3.4),
  each({ 290, 560, 820, 1085 }, function(x) return S.tree(x, 528, 170, { leaves = "#82d36c" }) end),
  S.hill(565, "#78d169", 10, 0.9), S.grass(60, { S.left, 575, S.width, 320 }),
  trunk(14), trunk(1352, true), boughs(52, 92, "#3fa34d", 0), boughs(6, 86, "#57bd55", 2),
  S.scatter(34, { S.left, -110, S.width, 210 }, function(x, y, i)
    return i % 3 == 0 and S.blossom(x, y, 24, "white") or S.leaf(x, y, 34, i * 67, "#79d667")
  end),
  each({ 14, 1352 }, function(x) return S.bush(x, 668, 190, nil, "white") end),
  S.flowers(16, { -160, 740, 1690, 130 }),
} }

picture { name = "orchard/crate", view = { -96, -46, 192, 104 }, origin = { 0, 0 }, svg = {
  S.shadow(0, 44, 190), rect(-90, -42, 180, 88, "#8a5730", { rx = 10 }),
  each(3, function(i) return rect(-90, i * 29 - 71, 180, 26, vertical("#e6b273", "#cf9452"), { rx = 7 }) end),
  each({ -90, 76 }, function(x) return rect(x, -42, 14, 88, "#b97b41", { rx = 6 }) end),
} }

local fruit = {
  apple = "red-apple", orange = "tangerine", banana = "banana", pear = "pear", blueberries = "blueberries",
  grapes = "grapes",
}

for name, picked in pairs(fruit) do
  picture { name = "orchard/" .. name, size = 136, svg = outlined("white", 5, icon(picked, 68, 68, 120)) }
  -- As high as the crate, which hides it until it rises.
  picture { name = "orchard/" .. name .. "_heap", size = { 168, 80 }, svg = {
    icon(picked, 58, 27, 52), icon(picked, 110, 27, 52, { rotate = 14 }),
    each(3, function(i) return icon(picked, i * 54 - 24, 51, 54, { rotate = i * 20 - 40 }) end),
  } }
end
