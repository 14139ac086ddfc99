-- A conjuror's cabinet in a circus ring, and the characters that it muddles up.

pack "MiniGame_Pack_4"

local S = scenery
local F = require "figure"
local people = require "people"
local animals = require "animals"

for name, character in pairs(with(people, animals)) do
  picture { name = "circus/" .. name, view = F.view, svg = F.portrait(character) }
end

local function tent()
  return {
    each(42, function(i)
      local x = 683 + (i - 22) * 96
      return path({ "M683-420Q", 683 + (x - 683) * 0.55, 20, x, 190, "V520h97V190Q", 683 + (x + 97 - 683) * 0.55, 20,
        "683-420Z" },
        i % 2 == 0 and "#ff7b88" or "#ffeede")
    end),
    S.band(194, 520, vertical({ "#5b3aa8", 0.4 }, { "#5b3aa8", 0.72 })),
  }
end

local function valance()
  return {
    each(22, function(i)
      return path({ "M", 683 + (i - 12) * 96, 188, "h96a48 32 0 0 1-96 0Z" }, i % 2 == 0 and "yellow" or "teal")
    end),
    stroke({ "M", S.left, 188, "H", S.right }, "white", 7),
  }
end

local function audience()
  local faces = { "bear", "panda", "rabbit-face", "fox", "koala", "monkey-face", "dog-face", "frog", "tiger-face",
    "mouse-face", "cow-face" }
  return each({ 388, 462 }, function(y, row)
    return {
      each(21, function(i)
        local x = S.left + (i - 1.2 + row / 2) * 84
        return ellipse(x, y + 10, 28, 30, bright(i * 3 + row)) .. icon(faces[(i + row * 4) % #faces + 1], x, y - 34, 58)
      end),
      S.band(y + 8, y + 70, row == 1 and "#684aa9" or "#7a5ac0"), S.band(y + 8, y + 8, "#a58be6"),
      S.band(194, 540, "#5b3aa8", { opacity = 0.24 }),
    }
  end)
end

backdrop { name = "circus/backdrop", svg = {
  tent(), audience(), valance(), S.band(530, S.bottom, vertical("#f3c67e", "#ffe3a6")),
  path({ "M", S.left - 4, "560Q683 420", S.right + 4, "560v62Q683 482", S.left - 4, "622Z" }, "#3a8ff0"),
  stroke({ "M", S.left - 4, "556Q683 416", S.right + 4, 556 }, "red", 20),
  each(17, function(i)
    local t = (i - 0.5) / 17
    return F.star(S.left + S.width * t, 594 - 280 * t * (1 - t), 15, i % 2 == 0 and "white" or "yellow")
  end),
  S.scatter(70, { S.left, 630, S.width, 260 }, function(x, y, i)
    return place(x, y, rect(-6, -2.5, 12, 5, bright(i), { rx = 2 }), { rotate = i * 53 })
  end),
  S.spotlight(260, -140, 683, 668, 760), S.spotlight(1106, -140, 683, 668, 760), S.shadow(683, 676, 600),
} }

picture { name = "circus/balloons", view = { -110, -350, 220, 400 }, origin = { 0, 0 }, svg = {
  each({ { -56, -232, "red" }, { 56, -240, "yellow" }, { 0, -290, "teal" }, { 4, -190, "pink" } }, function(at)
    local x, y, colour = table.unpack(at)
    return {
      stroke({ "M0 0Q", x * 0.2, y / 2, x, y + 50 }, "white", 2.5),
      path({ "M", x, y + 46, "l8 14h-16Z" }, darker(colour, 0.1)),
      ellipse(x, y, 42, 51, vertical(lighter(colour, 0.2), colour)),
      stroke({ "M", x - 26, y - 12, "q3-18 16-24" }, "white", 7, { opacity = 0.6 }),
    }
  end),
  icon("wrapped-gift", 0, 6, 84),
} }
picture { name = "circus/seal", view = { -120, -290, 240, 310 }, origin = { 0, 0 }, svg = {
  S.shadow(0, 0, 220), F.solid("M-78-84H78L94-4Q0 16-94-4Z", "yellow",
    path("M-96 10L-64-84-32 10 0-84 32 10 64-84 96 10Z", "red")),
  F.oval(0, -86, 84, 15, "white"), icon("seal", 0, -170, 190),
} }
picture { name = "circus/ball", view = { -44, -44, 88, 88 }, svg = {
  each(6, function(i)
    return place(0, 0, path("M0 0V-40A40 40 0 0 1 34.7-20Z", i % 2 == 0 and "white" or bright(i)), { rotate = i * 60 })
  end),
  circle(0, 0, 40, "none", pen("white", 4)), circle(0, 0, 8, "blue"),
} }

-- Triangles, so that a child does not take them for the bar's Back and Next.
for name, flip in pairs { back = true, next = false } do
  picture { name = "circus/" .. name, view = { -41, -41, 82, 82 },
    svg = each({ { 3, "ink", 0.25 }, { 0, "white", 1 } }, function(layer)
      local triangle = path("M-14-26L28 0-14 26Z", layer[2], pen(layer[2], 14))
      return place(0, layer[1], triangle, { flip = flip, opacity = layer[3] })
    end) }
end

-- The cabinet's pieces lie around the middle of a character's picture.
local cabinet = { view = { -250, -350, 500, 690 }, origin = { 0, 0 }, trim = true }
picture(with(cabinet, { name = "circus/inside",
  svg = rect(-204, -294, 408, 588, horizontal("ink", "#5b3aa8", "ink")) }))
picture(with(cabinet, { name = "circus/seams", svg = each(F.cuts, function(y)
  local seam = { "M-200", y - 290, "H200" }
  return stroke(seam, "ink", 5, { opacity = 0.3 }) .. stroke(seam, "white", 2.5)
end) }))

-- Every other bulb is lit, by turns.
for phase = 1, 2 do
  local function bulb(x, y, i)
    if (i + phase) % 2 == 0 then return circle(x, y, 7, "#e9a23b") end
    return circle(x, y, 16, radial({ "#fff3b0", 0.9, at = 0.4 }, { "#fff3b0", 0 })) .. circle(x, y, 8, "#fffbe0")
  end
  local window = "M-180-288H180Q198-288 198-270V270Q198 288 180 288H-180Q-198 288-198 270V-270Q-198-288-180-288Z"
  local outside = "M-206-320H-90Q0-360 90-320H206Q238-320 238-288V292Q238 318 212 318H-212Q-238 318-238 292V-288Q-238-320-206-320Z"
  picture(with(cabinet, { name = "circus/cabinet" .. phase, svg = {
    path(outside .. window, vertical("#f0455f", "#c92c55"), { fill_rule = "evenodd" }),
    stroke(outside, "white", 6), stroke(window, "yellow", 6),
    F.both { each(13, function(i) return bulb(-218, (i - 7) * 47, i) end),
      each(3, function(i) return bulb(-226 + i * 46, -304, i + 1) end) },
    F.shape(starPath(0, -312, 27, 14), "yellow"),
  } }))
end

local xylophone, trumpet = 13, 56
-- A note for each turn of the strips over a drum roll, and a chord as they stop.
sound { name = "circus/spin", together {
  tune {
    tempo = 300, seconds = 2.7, gain = -3,
    { "C5 D5 E5 G5 A5 E5 G5 A5 C6 D6 C6+E6:3", program = xylophone },
    { "snare", kit = 0, step = 1 / 4, times = 40, velocity = 45 },
  },
  speech { "Make them match!", at = 2.3 },
} }
sound { name = "circus/ta_da", gain = -6,
  tune { "E4+G4+C5:1/2 E4+G4+C5:3", program = trumpet, tempo = 220, seconds = 1.2 } }
