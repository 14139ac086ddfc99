-- A lakeside under the northern lights, and the keyboard that the tiles run down to.

pack "MiniGame_Pack_6"

local S = scenery

local function lantern(x, y)
  return place(x, y, {
    circle(0, -86, 60, radial({ "#ffe98a", 0.6 }, { "#ffe98a", 0 })), stroke("M0 0V-70", "#2a2260", 6),
    rect(-13, -104, 26, 36, "#ffe98a", pen("#2a2260", 4, { rx = 8 })),
  })
end

backdrop { name = "aurora/backdrop", svg = {
  S.sky("#1a1660", "#8a5fd0", 480), S.stars(110, 400), icon("crescent-moon", 235, 150, 110),
  S.mountains(470, 150, "#6658b8"), S.band(474, 620, vertical("#7f7be0", "#3f58b8")),
  S.scatter(30, { S.left, 490, S.width, 60 }, function(x, y, _, dice)
    return stroke({ "M", x, y, "h", dice(20, 60) }, "#d9d4ff", 3, { opacity = 0.5 })
  end),
  S.hill(575, "#2f8f8a", 10, 1.4),
  each({ { -110, 230 }, { -20, 170 }, { 45, 210 }, { 1320, 215 }, { 1395, 165 }, { 1480, 240 } },
    function(pine) return S.pine(pine[1], 595, pine[2], "#1f8580") end),
  S.hill(640, "#3aa58c", 8, 3), S.grass(50, { S.left, 620, S.width, 270 }, "#1d6f6b"),
  lantern(290, 625), lantern(1076, 625), S.flowers(14, { -160, 730, 1690, 140 }),
} }

-- Curtains of light, which fade into one another over the sky. They are soft, so few pixels will do.
for i, colours in ipairs { { "#5dffb8", "#3ad0ff" }, { "#ff7ad9", "#a98bff" }, { "#ffe27a", "#6bffb0" }, { "#5fd4ff", "#ff8ad0" } } do
  picture { name = "aurora/lights" .. i, view = { S.left, S.top, S.width, 560 }, origin = { 683, 384 }, scale = 0.4,
    svg = blurred(7, each(colours, function(colour, band)
      local glow = vertical({ colour, 0 }, { colour, 0.62, at = 0.82 }, { colour, 0 })
      return each(88, function(ray)
        local x = S.left + (ray - 2) * 20
        local foot = 90 + band * 115 + 62 * math.sin(x / 190 + i * 1.7 + band * 2.2)
        local length = 170 + 36 * math.sin(ray * 1.3 + i)
        return rect(x, foot - length, 20, length, glow)
      end)
    end)) }
end

local lane = 176

picture { name = "aurora/lanes", view = { -2 * lane - 10, -513, 4 * lane + 20, 1026 }, scale = 1, svg = {
  each(4, function(i) return rect((i - 3) * lane, -513, lane, 1026, i % 2 == 0 and "#f1ecff" or "white", { opacity = 0.62 }) end),
  each(3, function(i) return rect((i - 2) * lane - 1.5, -513, 3, 1026, "#8b6cff", { opacity = 0.45 }) end),
  each({ -1, 1 }, function(side) return rect(side * (2 * lane + 3) - 5, -513, 10, 1026, horizontal("#ffe873", "#f5a915")) end),
} }

-- Its top edge is the origin. It reaches down behind the banner.
picture { name = "aurora/keyboard", view = { -2 * lane - 10, -10, 4 * lane + 20, 170 }, origin = { 0, 0 }, svg = {
  each(14, function(i) return rect((i - 8) * lane * 2 / 7, 0, lane * 2 / 7, 160, "white", pen("#b9b4c7", 2, { rx = 6 })) end),
  each({ 1, 2, 4, 5, 6, 8, 9, 11, 12, 13 }, function(i) return rect((i - 7) * lane * 2 / 7 - 14, 0, 28, 40, "ink", { rx = 5 }) end),
  rect(-2 * lane - 10, -9, 4 * lane + 20, 14, vertical("#ffe873", "#f5a915"), { rx = 7 }),
} }

-- A tile stands on its origin.
local tile = { view = { -lane / 2, -220, lane, 220 }, origin = { 0, 0 } }
local function key(colour) return slab(-lane / 2 + 4, -220, lane - 8, 214, colour, { radius = 28, lip = 12 }) end

for _, colour in ipairs { "blue", "purple", "pink", "teal", "orange", "green" } do
  picture(with(tile, { name = "aurora/tile/" .. colour, svg = key(colour) }))
end
-- The glow above it still shows when the tile itself has all but left the screen.
picture { name = "aurora/wrong", view = { -lane / 2, -420, lane, 420 }, origin = { 0, 0 }, svg = {
  rect(-lane / 2, -420, lane, 240, vertical({ "#ff3d55", 0 }, { "#ff3d55", 0.85 })), key "#ff3d55",
  stroke("M-32-145L32-81M32-145L-32-81", "white", 22),
} }
picture(with(tile, { name = "aurora/played", svg = {
  rect(-lane / 2 + 4, -220, lane - 8, 214, "white", { rx = 28, opacity = 0.7 }),
  circle(0, -112, 84, radial({ "#fff6c2", 1, at = 0.66 }, { "#fff6c2", 0 })), outlined("white", 4, icon("star", 0, -114, 116)),
} }))
picture { name = "aurora/note", view = { -50, -55, 100, 110 }, svg = each({ { 4, "ink", 0.2 }, { 0, "white", 1 } }, function(layer)
  return place(0, layer[1], {
    ellipse(-27, 32, 19, 15, layer[2]), ellipse(25, 22, 19, 15, layer[2]), stroke("M-12 30V-36L40-46V20M-12-24L40-34", layer[2], 9),
  }, { opacity = layer[3] })
end) }
picture { name = "aurora/star", size = 210, svg = outlined("white", 5, icon("star", 105, 105, 192)) }
picture { name = "aurora/trophy", size = 210, svg = outlined("white", 5, icon("trophy", 105, 105, 180)) }
picture { name = "aurora/heart", size = 210, svg = outlined("white", 5, icon("sparkling-heart", 105, 105, 186)) }

for i, word in ipairs { "3", "2", "1", "Go!" } do
  local colour = ({ "red", "orange", "blue", "green" })[i]
  picture { name = "aurora/count" .. i, size = 310, svg = {
    slab(10, 4, 290, 292, colour, { radius = 145, rim = 10, lip = 18, gloss = false }),
    ellipse(155, 60, 70, 28, "white", { opacity = 0.28 }), text(word, 155, 144, #word > 1 and 130 or 190),
  } }
  sound { name = "aurora/count" .. i, #word > 1 and speech(word) or spokenSymbol(word) }
end

-- A pentatonic scale, so that the notes make a tune in any order.
for i, pitch in ipairs { "G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6" } do
  sound { name = "aurora/key" .. i, note { pitch, program = 0, hold = 0.9 } }
end
sound { name = "aurora/wrong", together {
  tune { "E4 Eb4 D4:3", program = 12, tempo = 300, seconds = 1.2 }, speech { "Oops!", at = 0.5 },
} }
