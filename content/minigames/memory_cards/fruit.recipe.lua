-- The fruit on the cards: each with a face, two poses for its flash card, and its spoken name.

pack "MiniGame_Pack_4"

-- The middle of the face and its size, in the fruit's square of 128. `skin` smooths over pips and bumps behind it.
local fruits = {
  apple = { 64, 74, 1.1, icon = "red-apple" }, banana = { 62, 36, 0.56 }, cherries = { 89, 92, 0.66 },
  coconut = { 60, 53, 0.95, tilt = -18 }, grapes = { 66, 74, 0.95, skin = "#ab68bc" },
  kiwi = { 57, 52, 0.8, icon = "kiwi-fruit", skin = "#e6eea0" }, lemon = { 66, 70, 1.05 },
  orange = { 62, 76, 1.1, icon = "tangerine" }, pear = { 64, 86, 0.95 },
  pineapple = { 64, 90, 0.8 }, strawberry = { 72, 76, 0.95, skin = "#ff2a23", tilt = -14 },
  watermelon = { 60, 60, 0.9, skin = "#ff6b75", tilt = 22 },
}

local function openEye(x)
  return { ellipse(x, -5, 7.5, 8.5, "white"), ellipse(x * 0.95, -4.5, 5, 6, "ink"), circle(x + 1.5, -7, 2, "white") }
end
local function shutEye(x) return stroke({ "M", x - 6, -3, "q6-9 12 0" }, "ink", 3.2) end
local function mouth(open)
  local lips = path({ "M", -open, 6, "H", open, "a", open, open * 1.1, 0, 0, 1, -2 * open, 0, "Z" }, "ink")
  return clipped(lips, { lips, ellipse(0, 6 + open * 1.1, open * 0.65, open * 0.5, "#ff8fa3") })
end

local faces = {
  smile = { openEye(-13), openEye(13), mouth(7) },
  wink = { openEye(-13), shutEye(13), mouth(9) },
  cheer = { shutEye(-13), shutEye(13), mouth(11) },
}

local function sparkles(flip)
  return place(64, 64, each({ { -66, -48, 9 }, { 64, -58, 6 }, { 68, 44, 8 }, { -62, 56, 5 } }, function(at, i)
    return path(starPath(at[1], at[2], at[3]), bright(i * 2), pen(bright(i * 2), 2))
  end), { flip = flip })
end

for name, fruit in pairs(fruits) do
  local function posed(face, angle, lift)
    local cheeks = each({ -23, 23 }, function(x) return ellipse(x, 7, 5.5, 3.6, "#ff8fa3", { opacity = 0.8 }) end)
    local skin = fruit.skin and ellipse(0, 2, 36, 27, radial({ fruit.skin, at = 0.75 }, { fruit.skin, 0 }))
    return place(64, 64 - lift, {
      icon(fruit.icon or name, 0, 0, 128),
      place(fruit[1] - 64, fruit[2] - 64, { skin, cheeks, faces[face] }, { scale = fruit[3], rotate = fruit.tilt }),
    }, { rotate = angle })
  end
  local pose = { view = { -16, -16, 160, 160 }, size = 390, trim = true }
  picture { name = "market/" .. name, view = { 0, 0, 128, 128 }, size = 312, svg = posed("smile", 0, 0) }
  picture(with(pose, { name = "market/wink/" .. name, svg = { sparkles(false), posed("wink", -10, 3) } }))
  picture(with(pose, { name = "market/cheer/" .. name, svg = { sparkles(true), posed("cheer", 10, 6) } }))
  sound { name = "market/" .. name, speech(name .. ".") }
end
