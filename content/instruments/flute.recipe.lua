local instrument = require "instrument"
local common = require "common"
local S, sticker = scenery, common.sticker

-- A round button with a picture, centred on 0, y.
local function button(y, size, colour, pressed, emblem)
  local sink = pressed and 6 or 0
  return {
    slab(-size / 2, y + sink - size / 2, size, size - sink, lighter(colour, pressed and 0.5 or 0),
      { radius = size / 2, lip = 9 - sink, gloss = false }),
    place(0, y + sink - 4, emblem, { scale = pressed and 1.15 or 1 }),
  }
end

-- Bamboo pan pipes, high in the mountains.
do
  local top, strap, pitchApart = 150, 292, 124
  local function x(i) return 683 + (i - 4.5) * pitchApart end
  local function length(i) return 516 * 2 ^ (-(i - 1) / 9.5) end

  local function pipe(i)
    local h, cane = length(i), mix("#f0c96a", "#b9d45f", i % 2 * 0.45)
    return { at = { x(i), top + h / 2 }, size = { 120, h }, order = -1, draw = place(0, -h / 2, {
      sticker { path({ "M-56 20V", h - 30, "q0 30 56 30t56-30V20Z" }, common.tube(cane)),
        ellipse(0, 20, 56, 20, lighter(cane, 0.5)) },
      ellipse(0, 20, 43, 13, vertical("#4a2a1c", "#8a5a2c")),
      each((h - 250) // 100, function(joint)
        local d = { "M-54", 150 + joint * 92, "q54 20 108 0" }
        return { place(0, 5, stroke(d, lighter(cane, 0.5), 4)), stroke(d, darker(cane, 0.3), 5) }
      end),
      path({ "M-56", h - 76, "q56 22 112 0v30q-56 22-112 0Z" }, common.tube(bright(i))),
      each(4, function(dot) return circle(dot * 24 - 60, h - 51 - math.abs(dot - 2.5) ^ 2 * 2, 4.5, "white") end),
    }) }
  end

  local weave = {
    sticker(rect(-524, -66, 1048, 132, vertical("#e8476a", "#b92f5c"), { rx = 26 })),
    common.bothSides(function(side)
      return {
        stroke({ "M-506", side * 52, ("l11-7 11 7"):rep(46) }, "yellow", 4),
        each(3, function(i)
          local tassel = { stroke("M0 0V86", "cream", 5), circle(0, 100, 18, bright(i * 2 + 1), pen("white", 4)) }
          return place(side * 520, 30, tassel, { rotate = -side * (i * 22 - 14), scale = 1.2 - i * 0.12 })
        end),
      }
    end),
  }

  instrument { name = "flute1", ambience = "clouds",
    backdrop = {
      S.sky("#3fa9ff", "#fff0cf", 560), S.mountains(520, 400, "#9db4ec"), S.mountains(590, 230, "#7f9fdc"),
      S.hills(580, { "#c9e48a", "#a5d672", "#84c964" }), S.grass(40, { S.left, 640, S.width, 250 }),
      S.rock(60, 672, 150), S.stand("cactus", 84, 660, 180), S.stand("cactus", 1450, 660, 200), S.rock(800, 668, 80),
      S.stand("llama", 1240, 678, 220), S.stand("llama", 1060, 674, 150, { flip = true }),
      S.flowers(14, { -160, 740, 1690, 130 }),
    },
    parts = { pipes = each(8, pipe), frame = { { at = { 683, strap }, size = { 1260, 360 }, draw = weave } } },
    -- A key takes presses on the whole of its pipe.
    keys = each(8, function(i)
      local h = length(i)
      return {
        at = { x(i), top + h / 2 }, size = { pitchApart, h },
        sound = note { common.pitch(i, 5), program = 75, hold = 0.7 },
        draw = function(pressed)
          return button(strap - top - h / 2, 96, bright(i), pressed, text(common.letter(i), 0, 0, 50))
        end,
      }
    end),
  }
end

-- A recorder in the colours of the rainbow, each of which says its name.
do
  local colours = {
    { "Red", "#f5404f", "red-apple" }, { "Orange", "#ff9226", "tangerine" }, { "Yellow", "#ffd92e", "banana" },
    { "Green", "#4fc653", "frog" }, { "Blue", "#2f93ff", "spouting-whale" }, { "Purple", "#9557ee", "grapes" },
    { "Pink", "#ff86c8", "pig-face" }, { "White", "#f6f7ff", "rabbit-face" },
  }
  local middle, tilt, band = { 683, 486 }, -5, 112

  local function lying(colour)
    return vertical(colour, { lighter(colour, 0.4), at = 0.18 }, { colour, at = 0.5 }, darker(colour, 0.24))
  end
  local function collar(x, half) return rect(x - 13, -half, 26, 2 * half, lying "yellow", { rx = 13 }) end

  local ivory = lying "#ffe9c2"
  local recorder = {
    sticker {
      path("M-656-62Q-660-78-640-80L-540-96H-380V96H-520Q-560 0-646-26Q-656-30-656-62Z", ivory),
      rect(-390, -110, 920, 220, ivory), path("M520-98Q590-98 630-146V146Q590 98 520 98Z", ivory),
      ellipse(630, 0, 30, 146, lying "yellow"), collar(-516, 108), collar(-390, 124), collar(532, 124),
    },
    ellipse(634, 0, 17, 120, horizontal("#5b3424", "#a06a3a")),
    path("M-484-62H-420V22H-484Z", "#e0bd86", pen("#e0bd86", 10)), rect(-489, -67, 30, 94, "#5b3424", { rx = 7 }),
  }

  for i, entry in ipairs(colours) do
    local word, colour, emblem = table.unpack(entry)
    picture { name = "instruments/flute2/title" .. i, size = { 520, 180 }, svg = {
      slab(6, 4, 508, 164, colour, { radius = 82, gloss = false }), circle(92, 82, 62, "white"),
      icon(emblem, 92, 82, 92),
      text(word, 322, 80, 96),
    } }
  end

  instrument { name = "flute2", ambience = "clouds",
    backdrop = {
      S.sky("#6fcbff", "#eafaff", 600), S.rainbow(683, 760, 610, 0.9), S.sun(130, 250, 190),
      S.hills(570), S.grass(40, { S.left, 660, S.width, 230 }), S.flowers(26, { -160, 750, 1690, 130 }),
      S.stand("sunflower", 1230, 684, 110), S.stand("snail", 1080, 678, 84), S.stand("tulip", 50, 690, 100),
      S.stand("lady-beetle", 800, 678, 56), icon("honeybee", 310, 290, 76, { flip = true }),
    },
    parts = { frame = { { at = middle, rotate = tilt, size = { 1330, 300 }, draw = recorder } } },
    keys = each(colours, function(entry, i)
      local word, colour, emblem = table.unpack(entry)
      local along = 71 + (i - 4.5) * band
      return {
        at = { middle[1] + along * math.cos(math.rad(tilt)), middle[2] + along * math.sin(math.rad(tilt)) },
        size = { band, 230 }, rotate = tilt,
        sound = with(together { note { common.pitch(i, 5), program = 74, hold = 0.7, gain = -2 },
          speech { word, at = 0.25 } },
          { family = "voice" }),
        draw = function(pressed)
          return {
            rect(-55, -114, 110, 228, pressed and vertical(lighter(colour, 0.7), lighter(colour, 0.2)) or lying(colour),
              pen("white", 4, { rx = 16 })),
            circle(0, -44, 33, lighter(colour, 0.55)),
            circle(0, -44, 27, pressed and "white" or vertical("#2c1a3f", darker(colour, 0.5))),
            pressed and path(starPath(0, -43, 20), "yellow", pen("orange", 3)),
            circle(0, 50, 43, "white", { opacity = 0.85 }), icon(emblem, 0, 50, pressed and 78 or 64),
          }
        end,
      }
    end),
  }
end

-- A silver flute on a winter's night. A bird sits on the whistle over each key.
do
  local silver, gold, middle = "#c9d6f2", "#ffcf52", 540
  local birds = { "owl", "penguin", "duck", "bird", "dove", "parrot", "baby-chick" }
  local function x(i) return 236 + i * 140 end
  local function height(i) return 330 - i * 20 end

  local function polished(colour)
    return vertical(colour, { "white", at = 0.2 }, { colour, at = 0.45 }, { darker(colour, 0.32), at = 0.85 },
      darker(colour, 0.12))
  end

  local flute = {
    sticker {
      rect(-640, -72, 1290, 144, polished(silver), { rx = 12 }), rect(-662, -54, 40, 108, polished(gold), { rx = 20 }),
      each({ -626, -392, 630 }, function(at) return rect(at - 12, -80, 26, 160, polished(gold), { rx = 10 }) end),
    },
    ellipse(-510, -2, 82, 52, darker(silver, 0.3)), ellipse(-510, -7, 82, 52, polished(gold)),
    ellipse(-510, -8, 38, 25, "ink"),
    stroke("M-360 62H600", darker(gold, 0.2), 11), stroke("M-360 60H600", gold, 6),
    each(7, function(i) return circle(x(i) - 613, 60, 10, gold, pen(darker(gold, 0.2), 2)) end),
  }

  local function whistle(i)
    local h = height(i)
    return { at = { x(i), middle - h / 2 }, size = { 120, h + 200 }, order = -1, draw = place(0, -h / 2, {
      icon(birds[i], 0, -8, 98),
      sticker { rect(-40, 44, 80, h - 44, common.tube(lighter(bright(i), 0.15))),
        rect(-48, 36, 96, 22, common.tube(gold), { rx = 10 }) },
      path("M-20 104Q-20 76 0 76T20 104Z", darker(bright(i), 0.6)), rect(-24, 102, 48, 7, "white", { rx = 3 }),
    }) }
  end

  local aurora = blurred(26, stroke("M-200 300Q150 90 520 200T1000 170T1600 90", "#4dffc3", 80, { opacity = 0.4 }))

  instrument { name = "flute3", ambience = "sparkles",
    backdrop = {
      S.sky("#1d2470", "#5f7fe0", 600), aurora, S.stars(60, 480), icon("crescent-moon", 1240, 210, 130),
      S.mountains(560, 290, "#5a6fc8"), S.pine(-70, 620, 330, "#2a8f9a"), S.pine(40, 610, 340, "#237f92"),
      ellipse(170, 560, 260, 110, "#dfeaff"),
      S.stand("snowman-without-snow", 190, 468, 170),
      S.pine(1350, 620, 380, "#2a8f9a"), S.pine(1480, 620, 280, "#2a8f9a"),
      S.hills(570, { "#c5d8ff", "#dfeaff", "#f7faff" }),
      S.stand("sled", 1440, 680, 110),
      S.scatter(12, { 40, 644, 1290, 200 }, function(at, y, _, dice)
        return icon("snowflake", at, y, dice(22, 40), { opacity = 0.6 })
      end),
    },
    parts = { pipes = each(7, whistle), frame = { { at = { 683, middle }, size = { 1330, 170 }, draw = flute } } },
    -- A key takes presses on its whistle and its bird too.
    keys = each(7, function(i)
      local h = height(i) + 140
      return {
        at = { x(i), middle + 80 - h / 2 }, size = { 140, h },
        sound = note { common.pitch(i, 5), program = 73, hold = 0.8 },
        draw = function(pressed)
          return button(h / 2 - 88, 116, bright(i), pressed, text(common.letter(i), 0, 0, 58))
        end,
      }
    end),
  }
end
