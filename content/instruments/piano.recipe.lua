local instrument = require "instrument"
local common = require "common"
local S, bothSides = scenery, common.bothSides

-- A grand piano on a concert stage.
do
  local lacquer, gold, keyWidth = "#2b2148", "#f6c445", 142
  local gloss = vertical(lighter(lacquer, 0.2), { lacquer, at = 0.35 }, darker(lacquer, 0.3))

  local function leg(x)
    return place(x, 604, {
      S.shadow(0, 98, 130), path("M-40 0H40L30 30H24L16 80H-16L-24 30H-30Z", common.tube(lacquer)),
      rect(-19, 72, 38, 12, gold, { rx = 5 }), circle(0, 90, 11, darker(gold, 0.15)),
    })
  end

  local case = "M150 330L262 226Q290 200 380 200H560C700 200 720 250 900 256C1080 260 1170 280 1216 330Z"
  local lid = "M158 318L196 150Q206 96 300 100C420 104 440 150 600 166"
    .. "C800 184 900 150 1050 150Q1120 150 1130 176L900 262Z"

  local piano = {
    path(lid, vertical(lighter(lacquer, 0.25), lacquer), pen(gold, 5)),
    stroke("M226 200L238 150Q244 126 290 126", "white", 8, { opacity = 0.25 }),
    path(case, vertical("#d9952f", "#ffe08a")),
    clipped(path(case), {
      each(46, function(i) return stroke({ "M", 150 + i * 23, 330, "L", 250 + i * 19, 190 }, "#8a5a24", 2) end),
      each(4, function(i) return stroke({ "M", 120 + i * 226, 330, "L", 226 + i * 186, 190 }, "#fff0b3", 12) end),
      each(42, function(i) return rect(190 + i * 23, 288, 13, 18, "cream", { rx = 4 }) end),
    }),
    path(case, "none", pen(lacquer, 18)), stroke("M1076 274L1040 168", gold, 9),
    leg(220), leg(1146), stroke("M655 610V660M711 610V660", lacquer, 12), rect(618, 648, 130, 22, lacquer, { rx = 8 }),
    each(3, function(i) return ellipse(603 + i * 40, 670, 12, 10, gold, pen(darker(gold), 2)) end),
    rect(138, 308, 1090, 316, gloss, pen(lighter(lacquer, 0.35), 3, { rx = 34 })),
    stroke("M190 336H600M766 336H1176", gold, 3),
    each(3, function(i) return path(starPath(603 + i * 40, 336, i == 2 and 16 or 10), gold, pen(gold, 3)) end),
    rect(180, 360, 1006, 248, darker(lacquer, 0.6), { rx = 10 }), rect(184, 358, 998, 12, "red", { rx = 4 }),
  }

  local sheetMusic = bothSides(function(side)
    return place(683 + side * 66, 244, {
      rect(-66, -60, 132, 122, side < 0 and "cream" or "white", pen("#e6d5b8", 2, { rx = 6 })),
      each({ -40, 14 }, function(top, row)
        return {
          each(5, function(line) return stroke({ "M-54", top + line * 6, "H54" }, "grey", 1.2) end),
          each(4, function(i)
            local x, y = i * 26 - 66, top + 30 - (i * row + side) % 5 * 4
            return { ellipse(x, y, 7, 5.5, bright(i * row + side)), stroke({ "M", x + 6, y, "v-22" }, "ink", 2) }
          end),
        }
      end),
    }, { rotate = side * 2 })
  end)

  local function whiteKey(i)
    return {
      at = { 683 + (i - 4) * keyWidth, 486 }, size = { keyWidth, 236 },
      sound = note { common.pitch(i, 4), program = 0, hold = 1.2 },
      draw = function(pressed)
        local sink = pressed and 14 or 0
        return {
          rect(-68, -118, 136, 236, pressed and darker(bright(i), 0.1) or "#c9c4de", { rx = 14 }),
          rect(-68, -118, 136, 218 + sink,
            pressed and vertical(bright(i), lighter(bright(i), 0.6)) or vertical("#ddd9ec", { "white", at = 0.2 },
              "cream"),
            { rx = 14 }),
          circle(0, 58 + sink, 33, pressed and "white" or bright(i)), text(common.letter(i), 0, 58 + sink, 44),
        }
      end,
    }
  end

  local function blackKey(after)
    return {
      at = { 683 + (after - 3.5) * keyWidth, 434 }, size = { 86, 140 }, order = 1,
      sound = note { common.pitch(after, 4), transpose = 1, program = 0, hold = 1.2 },
      draw = {
        blurred(3, rect(-39, -64, 86, 140, "ink", { rx = 14, opacity = 0.35 })),
        rect(-43, -70, 86, 140, darker(lacquer, 0.4), { rx = 13 }),
        rect(-35, -70, 70, 120, vertical(lacquer, lighter(lacquer, 0.22)), { rx = 10 }),
        stroke("M-23-54V0", "white", 6, { opacity = 0.25 }), path(starPath(0, 22, 15), gold, pen(gold, 4)),
      },
    }
  end

  local keys = each(7, whiteKey)
  for _, after in ipairs { 1, 2, 4, 5, 6 } do keys[#keys + 1] = blackKey(after) end

  instrument { name = "piano1", ambience = "sparkles", keys = keys,
    backdrop = {
      S.sky("#5a48c8", "#ffb3d9", 600), S.stars(40, 400), S.floor(560, "#e5a866", false),
      S.spotlight(330, -20, 480, 690, 620), S.spotlight(1036, -20, 886, 690, 620), S.curtains(620),
      icon("bouquet", 76, 622, 116, { rotate = -20 }), icon("rose", 1290, 650, 90, { rotate = 60 }),
    },
    parts = { frame = { { at = { 683, 430 }, size = { 1110, 680 },
      draw = place(-683, -430, { piano, sheetMusic }) } } },
  }
end

-- A toy piano in the shape of a cat, on the nursery floor. Four buttons play rhymes.
do
  local fur, celesta = "#ffb24d", 8

  -- Each chord lasts `beats`, and is strummed on a guitar.
  local function rhyme(tempo, bar, melody, chords, beats)
    local voicings = { C = "C3+G3+E4", F = "F3+A3+C4", G = "G2+G3+D4" }
    return tune { tempo = tempo, bar = bar,
      { melody, program = celesta, velocity = 110 },
      { (chords:gsub("%u", voicings)), program = 24, step = beats, strum = 0.02, velocity = 56 },
    }
  end

  local twinkle, upAbove = "C5 C5 G5 G5 | A5 A5 G5:2 | F5 F5 E5 E5 | D5 D5 C5:2 |", "G5 G5 F5 F5 | E5 E5 D5:2 |"
  local farm = "C5 C5 C5 G4 | A4 A4 G4:2 | E5 E5 D5 D5 |"
  local rhymes = {
    { "glowing-star", "purple",
      rhyme(132, 4, twinkle .. upAbove .. upAbove .. twinkle, "C C F C F C G C C F C G C F C G C C F C F C G C", 2) },
    { "ewe", "green", rhyme(144, 4,
      "E5:1.5 D5:.5 C5 D5 | E5 E5 E5:2 | D5 D5 D5:2 | E5 G5 G5:2 |"
        .. "E5:1.5 D5:.5 C5 D5 | E5 E5 E5 E5 | D5 D5 E5 D5 | C5:4 |",
      "C C C C G G C C C C C C G G C -", 2) },
    { "tractor", "teal", rhyme(168, 4,
      farm .. "C5:3 G4 |" .. farm .. "C5:3 G4:.5 G4:.5 | C5 C5 C5 G4:.5 G4:.5 | C5 C5 C5:2 |"
        .. "C5:.5 C5:.5 C5 C5:.5 C5:.5 C5 | C5:.5 C5:.5 C5:.5 C5:.5 C5 C5 |" .. farm .. "C5:4 |",
      "C C F C C G C C C C F C C G C C C C C C C C C C C C F C C G C -", 2) },
    { "sailboat", "blue", rhyme(270, 6,
      "C5:3 C5:3 | C5:2 D5 E5:3 | E5:2 D5 E5:2 F5 | G5:6 |"
        .. "C6 C6 C6 G5 G5 G5 | E5 E5 E5 C5 C5 C5 | G5:2 F5 E5:2 D5 | C5:6 |",
      "C C C C C C C C C C C C G G C -", 3) },
  }

  local function noteKey(i)
    local fruit = ({ "strawberry", "tangerine", "banana", "pear", "watermelon", "blueberries", "grapes" })[i]
    return {
      at = { 683 + (i - 4) * 144, 498 }, size = { 144, 228 },
      sound = note { common.pitch(i, 5), program = celesta },
      draw = function(pressed)
        local sink = pressed and 12 or 0
        return {
          slab(-68, sink - 114, 136, 228 - sink, lighter(bright(i), pressed and 0.5 or 0.05),
            { lip = 16 - sink, radius = 30 }),
          circle(0, 36 + sink, 48, "white", { opacity = 0.85 }), icon(fruit, 0, 36 + sink, pressed and 80 or 68),
          text(common.letter(i), 0, sink - 46, 48),
        }
      end,
    }
  end

  local keys = each(7, noteKey)
  for i, entry in ipairs(rhymes) do
    local emblem, colour, song = table.unpack(entry)
    keys[#keys + 1] = {
      at = { ({ 262, 424, 942, 1104 })[i], 284 }, size = { 146, 146 }, round = true, sound = song,
      draw = function(pressed)
        local sink = pressed and 7 or 0
        return {
          slab(-73, sink - 73, 146, 146 - sink, lighter(colour, pressed and 0.45 or 0),
            { radius = 73, lip = 10 - sink, gloss = false }),
          icon(emblem, 0, sink - 7, 90), circle(50, 48, 21, "red", pen("white", 4)),
          path("M44 39v18l15-9Z", "white", pen("white", 3)),
        }
      end,
    }
  end

  local cat = place(683, 0, {
    common.sticker {
      stroke("M540 540Q640 520 622 430Q612 370 640 336", darker(fur, 0.1), 46),
      bothSides(function(side)
        return place(-side * 44, 0, {
          path("M190 200L330 96Q346 86 352 104L420 210Z", fur, pen(fur, 16)),
          path("M262 186L334 128L368 190Z", "#ff9ec0", pen("#ff9ec0", 10)),
        }, { flip = side < 0 })
      end),
      rect(-560, 186, 1120, 474, darker(fur, 0.18), { rx = 110 }),
      path("M-560 296Q-560 190-440 184Q0 134 440 184Q560 190 560 296V546Q560 646 450 646H-450Q-560 646-560 546Z",
        vertical(lighter(fur, 0.25), fur)),
    },
    each(3, function(i) return stroke({ "M", i * 44 - 88, 172, "v", i == 2 and 36 or 22 }, darker(fur, 0.14), 18) end),
    ellipse(0, 318, 96, 50, "cream"),
    bothSides(function(side)
      return {
        ellipse(side * 82, 256, 32, 37, "white"), ellipse(side * 78, 259, 21, 27, "ink"),
        circle(side * 78 + 8, 247, 8, "white"),
        ellipse(side * 130, 308, 24, 15, "#ff8fa3", { opacity = 0.7 }),
        stroke({ "M0 306Q0 338", side * 24, 338, "Q", side * 40, 338, side * 46, 324 }, "ink", 6),
        stroke({ "M", side * 72, 322, "l", side * 96, 8, "M", side * 68, 338, "l", side * 88, 24 }, "ink", 3.5,
          { opacity = 0.6 }),
      }
    end),
    path("M-17 288H17L0 308Z", "pink", pen("pink", 10)),
    rect(-518, 374, 1036, 248, darker(fur, 0.45), { rx = 42 }),
    bothSides(function(side)
      return place(side * 400, 654,
        { ellipse(0, 0, 76, 27, "cream", pen("white", 5)), stroke("M-22 6v18M22 6v18", darker("cream", 0.2), 5) })
    end),
  })

  instrument { name = "piano3", ambience = "sparkles", keys = keys,
    backdrop = {
      S.wall("#b5ecf0", "dots"), S.floor(580), S.rug(683, 720, 1400, "pink"),
      S.bunting(-190, 683, -110, 44), S.bunting(683, 1556, -110, 44), S.window(-20, 300, 190, 220, "purple"),
      S.shelf(1400, 270, 240, { "rocket", "books", "duck" }, 70), S.stand("teddy-bear", 60, 670, 130),
      S.stand("yarn", 1304, 680, 90), S.stand("mouse", 1430, 680, 90),
    },
    parts = { frame = { { at = { 720, 400 }, size = { 1280, 660 }, draw = place(-720, -400, cat) } } },
  }
end
