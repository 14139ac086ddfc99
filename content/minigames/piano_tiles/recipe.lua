-- A lakeside under the northern lights, and the keyboard that the tiles run down to.

pack "MiniGame_Pack_6"

local S = scenery

local function lantern(x, y)
  return place(x, y, {
    circle(0, -86, 60, radial({ "#ffe98a", 0.6 }, { "#ffe98a", 0 })), stroke("M0 0V-70", "#2a2260", 6),
    rect(-13, -104, 26, 36, "#ffe98a", pen("#2a2260", 4, { rx = 8 })),
  })
end

local lane = 176
local lanesLeft = 683 - 2 * lane

-- Four lanes of night sky between two strings of lights. They are dark, so that the tiles shine on them.
local function lanes()
  local height = S.bottom - S.top
  local function column(x, width, fill, more) return rect(x, S.top, width, height, fill, more) end
  return {
    column(lanesLeft - 22, 4 * lane + 44, "#120c40", { opacity = 0.3 }),
    each({ "#35c8ff", "#ff5fd0", "#9b6bff", "#2dffc8" }, function(glow, i)
      local x, night = lanesLeft + (i - 1) * lane, i % 2 == 0 and "#1b1260" or "#241876"
      local footlight = vertical({ glow, 0 }, { glow, 0.55, at = 0.6 }, { glow, 0.7 })
      return { column(x, lane, night), rect(x, 380, lane, S.bottom - 380, footlight) }
    end),
    S.scatter(46, { lanesLeft + 12, S.top, 4 * lane - 24, 660 }, function(x, y, _, dice)
      local size = dice(3, 8)
      return path(starPath(x, y, size, size * 0.35, 4), "#d9d4ff", { opacity = 0.6 })
    end),
    each(3, function(i) return column(lanesLeft + i * lane - 1.5, 3, "#a996ff", { opacity = 0.7 }) end),
    each({ lanesLeft - 9, lanesLeft + 4 * lane + 9 }, function(x)
      return { column(x - 9, 18, horizontal("#ffd94d", "#e8890c")), each(22, function(bulb)
        local y = S.top + bulb * 46
        return circle(x, y, 17, radial({ "#fff6c2", 0.8 }, { "#fff6c2", 0 })) .. circle(x, y, 5.5, "white")
      end) }
    end),
  }
end

backdrop { name = "aurora/backdrop", svg = {
  S.sky("#1a1660", "#b565d8", 480), S.stars(110, 400), icon("crescent-moon", 205, 300, 96),
  S.mountains(470, 150, "#5545b0"), S.band(474, 620, vertical("#8f7be8", "#3f58b8")),
  S.scatter(30, { S.left, 490, S.width, 60 }, function(x, y, _, dice)
    return stroke({ "M", x, y, "h", dice(20, 60) }, "#d9d4ff", 3, { opacity = 0.5 })
  end),
  S.hill(575, "#2f8f8a", 10, 1.4),
  each({ { -110, 230 }, { -20, 170 }, { 45, 210 }, { 1320, 215 }, { 1395, 165 }, { 1480, 240 } },
    function(pine) return S.pine(pine[1], 595, pine[2], "#1f8580") end),
  S.hill(640, "#3aa58c", 8, 3), S.grass(50, { S.left, 620, S.width, 270 }, "#1d6f6b"),
  lantern(284, 625), lantern(1082, 625), S.flowers(14, { -160, 730, 1690, 140 }), lanes(),
} }

-- Curtains of light, which fade into one another. They are soft, so few pixels will do; and two are drawn at once, so
-- they keep to a narrow band of the sky.
local green, blue, violet, pink = "#3dffa8", "#2ad0ff", "#a98bff", "#ff6fd6"
for i, colours in ipairs { { green, blue }, { blue, violet }, { pink, violet }, { violet, green } } do
  picture { name = "aurora/lights" .. i, view = { S.left, 10, S.width, 190 }, origin = { 683, 384 }, scale = 0.5,
    svg = blurred(4, each(colours, function(colour, band)
      local glow = vertical({ colour, 0 }, { colour, 0.6, at = 0.84 }, { colour, 0 })
      return each(146, function(ray)
        local x = S.left + (ray - 2) * 12
        local foot = 84 + band * 42 + 24 * math.sin(x / 150 + i * 0.8 + band * 2.2)
        local length = 76 + 12 * math.sin(ray * 0.9 + i)
        return rect(x, foot - length, 12, length, glow)
      end)
    end)) }
end

-- Its top edge is the origin. It reaches down behind the banner.
picture { name = "aurora/keyboard", view = { -2 * lane - 22, -10, 4 * lane + 44, 170 }, origin = { 0, 0 }, svg = {
  each(14, function(i)
    return rect((i - 8) * lane * 2 / 7, 0, lane * 2 / 7, 160, "white", pen("#b9b4c7", 2, { rx = 6 }))
  end),
  each({ 1, 2, 4, 5, 6, 8, 9, 11, 12, 13 }, function(i)
    return rect((i - 7) * lane * 2 / 7 - 14, 0, 28, 40, "ink", { rx = 5 })
  end),
  rect(-2 * lane - 22, -9, 4 * lane + 44, 14, vertical("#ffe873", "#f5a915"), { rx = 7 }),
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
-- A medal over the note. The tile around it has gone dim, so that the eye goes to the next one.
picture(with(tile, { name = "aurora/played", svg = {
  circle(0, -114, 62, "#2b1f86", pen("#ffd94d", 4)), icon("star", 0, -117, 88),
} }))

local function quavers(colour)
  return {
    ellipse(-27, 32, 19, 15, colour), ellipse(25, 22, 19, 15, colour),
    stroke("M-12 30V-36L40-46V20M-12-24L40-34", colour, 9),
  }
end
picture { name = "aurora/note", view = { -50, -55, 100, 110 },
  svg = { place(0, 4, quavers "ink", { opacity = 0.2 }), quavers "white" } }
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
