local instrument = require "instrument"
local common = require "common"
local guitar = require "guitar"
local shapes = require "shapes"
local S, sticker, bothSides = scenery, common.sticker, common.bothSides

local function tuningKeys(posts, reach, colour)
  return each(posts, function(post)
    local y = post[2] < 0 and -reach or reach
    return { stroke({ "M", post[1], post[2], "V", y }, "grey", 9),
      ellipse(post[1], y, 20, 15, colour, pen(darker(colour, 0.2), 2)) }
  end)
end

local function bridgePins(neck, colour)
  return each(neck.count, function(i)
    return circle(neck.bridge - 6, neck:offset(i, neck.bridge), 11, colour, pen(darker(colour), 2))
  end)
end

-- A steel-string guitar by the campfire. Its chords are on plectrums.
do
  local neck = guitar.new { middle = 404, count = 6, bridge = 150, nut = 1150, wide = 68, narrow = 30 }
  local body = "M14 0C14-170 90-276 236-276C350-276 384-204 450-204C496-204 516-230 576-230C670-230 712-130 712 0"
    .. "C712 130 670 230 576 230C516 230 496 204 450 204C384 204 350 276 236 276C90 276 14 170 14 0Z"
  local head = "M1146-84L1180-92 1330-96Q1336-40 1352 0Q1336 40 1330 96L1180 92 1146 84Z"
  local posts = neck:postsOnBothSides(66)

  local drawing = place(0, neck.middle, {
    sticker { tuningKeys(posts, 122, "cream"), path(body, "#7a3d1e", pen("#7a3d1e", 8)),
      path(head, vertical("#a8602f", "#7a3d1e")) },
    path(body, radial({ "#ffd98a", at = 0.35 }, { "#f5a947", at = 0.78 }, "#cf6f2c")),
    clipped(path(body), {
      each(23, function(i)
        return stroke({ "M0", i * 24 - 288, "q360", i % 3 * 5 - 5, 720, 0 }, "#b96a2a", 1.5, { opacity = 0.2 })
      end),
      stroke(body, "#7a3d1e", 22), stroke(body, "cream", 15),
    }),
    path("M480 60C500 170 420 176 372 206C320 238 268 196 296 140Q320 96 360 60Z", "#8f3a22"),
    circle(462, 0, 160, "#7a3d1e"), circle(462, 0, 155, "cream"),
    circle(462, 0, 146, "none", { stroke = "teal", stroke_width = 9, stroke_dasharray = "11 7.3" }),
    circle(462, 0, 136, "#7a3d1e"), circle(462, 0, 131, radial("#24101c", "#43201f")),
    path("M122-196Q146-214 170-196Q184 0 170 196Q146 214 122 196Q96 0 122-196Z", "#5e2f1c"),
    rect(157, -182, 8, 364, "cream", { rx = 4 }),
    bridgePins(neck, "cream"), neck:fretboard(566, "#5e3524", circle(0, 0, 8, "cream")), neck:tuners(posts),
  })

  local tent = place(1190, 670, {
    S.shadow(20, 0, 290), path("M-30-122L80-114 150-6 60 0Z", "#e0524f"),
    path("M-120 0L-30-122 60 0Z", "#ff7a62", pen("#ff7a62", 4)),
    path("M-72 2Q-40-40-30-92Q-20-40 12 2Z", "#ffe08a"), stroke("M-30-122L-150 4M80-114L176-2", "cream", 2),
  }, { scale = 0.92 })

  local campfire = {
    ellipse(960, 650, 250, 90, radial({ "#ffc65a", 0.65 }, { "#ffc65a", 0 })),
    stroke("M908 672L1010 646M912 646L1014 672", "#8a5730", 20), icon("fire", 960, 598, 124),
    each(5, function(i) return S.rock(852 + i * 36, 694 - (i - 3) ^ 2 * 3, 38) end),
  }

  local plectrum = "M0 56C-22 48-56-4-54-28C-52-58 52-58 54-28C56-4 22 48 0 56Z"
  local chords = { { "C", "C3+E3+G3+C4+E4" }, { "F", "F2+C3+F3+A3+C4+F4" }, { "G", "G2+B2+D3+G3+B3+G4" },
    { "Am", "A2+E3+A3+C4+E4" } }
  local buttons = each(chords, function(chord, i)
    local colour = ({ "red", "green", "blue", "purple" })[i]
    return {
      at = { 646 + i * 124, 206 + i * 3 }, size = { 136, 136 }, hit = { 120, 118 },
      sound = note { chord[2], program = 25, strum = 0.022, hold = 1.4 },
      draw = function(pressed)
        return { pressed and shapes.glow(78), place(0, pressed and 5 or 0, {
          sticker { place(0, pressed and 1 or 6, path(plectrum, darker(colour))),
            path(plectrum, lighter(colour, pressed and 0.4 or 0.05)) },
          stroke("M-38-30Q-28-41-6-41", "white", 6, { opacity = 0.5 }), text(chord[1], 0, -4, 46),
        }, { rotate = pressed and -12 or 0 }) }
      end,
    }
  end)

  instrument { name = "guitar1", ambience = "sparkles",
    backdrop = {
      S.sky("#232a7a", "#f08fa0", 600), S.stars(70, 400), icon("crescent-moon", 1284, 190, 96), S.hill(470, "#6f62b8"),
      S.hills(560, { "#3f8f7f", "#378268", "#2f7559" }), S.pine(-80, 620, 460, "#1f7a6a"),
      S.pine(40, 590, 430, "#27806f"),
      S.pine(1450, 640, 430, "#1f7a6a"), S.pine(1360, 600, 230, "#27806f"),
      S.grass(36, { S.left, 640, S.width, 250 }, "#1c5a48"),
      tent, place(-10, -16, campfire), S.stand("hedgehog", 780, 672, 96, { flip = true }), S.shadow(340, 690, 640),
    },
    parts = { frame = { shapes.onCanvas(drawing) } },
    keys = shapes.joined(buttons,
      neck:strings({ "C4", "D4", "E4", "F4", "G4", "A4" }, { program = 25, hold = 1.2 }, 246)),
  }
end

-- An electric guitar on a rock stage. Its pedals play power chords.
do
  local neck = guitar.new { middle = 392, count = 6, bridge = 160, nut = 1110, wide = 67, narrow = 27 }
  local body = "M16 10C10-150 70-262 210-262C320-262 366-200 440-200C520-200 560-256 660-256C720-256 764-230 752-208"
    .. "C742-192 640-214 622-130V130C630 196 690 184 700 204C708 228 660 252 600 248C520 242 490 206 424 210"
    .. "C350 214 310 284 196 284C70 284 22 170 16 10Z"
  local guard = "M236-150Q236-204 290-200C350-194 380-170 450-170C520-170 560-204 592-196Q612-188 606-150"
    .. "V150C650 196 650 222 590 214C520 206 490 176 420 180"
    .. "C340 184 300 256 190 254C130 252 110 214 160 206Q236 196 236 150Z"
  local head = "M1106-80Q1128-82 1140-104L1316-30C1372-10 1362 72 1304 70"
    .. "C1270 68 1262 62 1230 84C1180 116 1150 80 1106 80Z"
  local posts = each(6, function(i) return { 1122 + i * 32, -86 + i * 14.5 } end)

  local function pickup(x)
    local half = neck:halfWidth(x) + 8
    return {
      rect(x - 25, -half, 50, 2 * half, "ink", { rx = 22 }),
      each(6, function(i) return circle(x, neck:offset(i, x), 11, radial("white", "grey")) end),
    }
  end

  local drawing = place(0, neck.middle, {
    sticker {
      each(posts, function(post)
        return place(post[1], post[2],
          { stroke("M0 0V-46", "grey", 8), ellipse(0, -52, 13, 15, "#dfe4f2", pen("grey", 2)) }, { rotate = 23 })
      end),
      path(body, vertical("#ff5a66", "#e01f4f")), path(head, vertical("#ffdfa3", "#eab676")),
    },
    clipped(path(body), stroke(body, "#a8123f", 20, { opacity = 0.55 })),
    stroke("M52-90C66-180 120-230 206-232", "white", 13, { opacity = 0.5 }),
    path(guard, "cream", pen("#e6d5c4", 4)), pickup(366), pickup(470), pickup(560),
    each({ { 186, 230 }, { 246, 222 }, { 302, 198 } }, function(at)
      return { circle(at[1], at[2], 19, radial("#ffe98a", "orange"), pen(darker "orange", 2)),
        stroke({ "M", at[1], at[2], "l8-10" }, "ink", 3) }
    end),
    rect(120, -192, 66, 384, horizontal("#9aa2bd", "white", "#aeb5cc"),
      { rx = 14, stroke = "#737a99", stroke_width = 3 }),
    each(6, function(i) return rect(134, neck:offset(i, 160) - 17, 42, 34, "#7d85a3", { rx = 7 }) end),
    icon("high-voltage", 70, 10, 92),
    neck:fretboard(604, "#33284a", path(starPath(0, 0, 11), "yellow")), neck:tuners(posts),
    path(starPath(1296, 40, 17), "red"),
  })

  local function speaker(x, y)
    return place(x, y, {
      rect(-100, -190, 200, 190, "#1d1638", { rx = 14, stroke = "#5a4b96", stroke_width = 5 }),
      circle(0, -95, 72, "#352a63", pen("#5fe6ff", 5)), circle(0, -95, 46, "#271e4d"), circle(0, -95, 22, "#6a5ab0"),
    })
  end

  local truss = {
    stroke({ "M", S.left, -30, "H", S.right, "M", S.left, 22, "H", S.right }, "#6a5ab0", 8),
    stroke("M-190 22" .. ("l30-52 30 52"):rep(30), "#6a5ab0", 5),
  }

  local notes = { "G3", "A3", "B3", "C4", "D4", "E4" }
  local pedals = each({ "G2+D3+G3", "A2+E3+A3", "B2+F#3+B3", "C3+G3+C4", "D3+A3+D4", "E3+B3+E4" }, function(chord, i)
    return {
      at = { 664 + i * 106, 604 }, size = { 100, 140 }, hit = { 106, 144 },
      sound = note { chord, program = 30, strum = 0.008, hold = 0.9 },
      draw = function(pressed)
        local sink = pressed and 7 or 0
        return {
          slab(-49, sink - 70, 98, 140 - sink, lighter(bright(i), pressed and 0.4 or 0),
            { radius = 18, lip = 11 - sink, gloss = false }),
          place(0, sink, {
            bothSides(function(side)
              return { circle(side * 26, -47, 10, "ink"),
                stroke({ "M", side * 26, -47, "l", side * 4, -6 }, "white", 2.5) }
            end),
            circle(0, -48, pressed and 10 or 6, pressed and "#fffbd0" or darker(bright(i), 0.45)),
            text(chord:sub(1, 1), 0, -12, 40),
            circle(0, 30, 20, "grey", pen("ink", 3)), circle(0, 30, pressed and 10 or 13, radial("white", "#d5daea")),
          }),
        }
      end,
    }
  end)

  instrument { name = "guitar2", ambience = "sparkles",
    backdrop = {
      S.sky("#170f45", "#7a2fb8", 600), S.stars(40, 480, "#ffc4f0"), S.floor(560, "#4a3a8c", "ink"),
      each({ { 420, 760, "#ff7ac6" }, { 900, 1060, "#5fe6ff" }, { 1200, 820, "#fff3b0" }, { 120, 320, "#5fe6ff" } },
        function(lamp)
        return S.spotlight(lamp[1], 10, lamp[2], 690, 440, lamp[3])
      end),
      truss, each({ -70, 1436 }, function(x) return { speaker(x, 610), speaker(x, 418) } end),
      each(13, function(i)
        local bars = 2 + (i * i * 3 + i) % 5
        return each(bars, function(n)
          return rect(764 + i * 38, 292 - n * 22, 30, 15, bright(n + 3), { rx = 5, opacity = 0.55 })
        end)
      end),
      stroke("M150 650C120 760 420 740 560 690S680 610 730 610H1400", "#17102f", 9),
    },
    parts = { frame = { shapes.onCanvas(drawing) } },
    keys = shapes.joined(pedals, neck:strings(notes, { program = 29, hold = 0.9 }, 278)),
  }
end

-- A little five-string island guitar in the shape of a pineapple. Its chords are on flowers.
do
  local neck = guitar.new { middle = 396, count = 5, bridge = 170, nut = 1150, wide = 72, narrow = 34 }
  local body = "M24 0C24-180 130-268 320-268C520-268 660-180 660 0C660 180 520 268 320 268C130 268 24 180 24 0Z"
  local head = "M1146-84C1200-104 1290-110 1328-82Q1344-50 1332-30Q1362 0 1332 30"
    .. "Q1344 50 1328 82C1290 110 1200 104 1146 84Z"
  local posts = neck:postsOnBothSides(64)

  local drawing = place(0, neck.middle, {
    sticker {
      bothSides(function(side)
        return each({ { 690, 256 }, { 780, 244 }, { 850, 204 }, { 900, 152 } }, function(tip, i)
          local x, y, green = tip[1], side * tip[2], i % 2 == 0 and "#2fa860" or "#56cc6e"
          return {
            path({ "M560", side * 130, "Q", x - 110, y * 0.66, x, y, "Q", x - 10, side * 70, 620, side * 40, "Z" },
              green, pen(darker(green, 0.2), 3)),
            stroke({ "M620", side * 96, "Q", x - 60, y * 0.56, x - 14, y * 0.9 }, lighter(green, 0.35), 3),
          }
        end)
      end),
      tuningKeys(posts, 126, "pink"), path(body, radial({ "#ffe56b", at = 0.4 }, "#ffab2e")),
      path(head, vertical("#4cc46a", "#2a9d5c")),
    },
    clipped(path(body), {
      each(14, function(i)
        return stroke({ "M", i * 104 - 676, -300, "l700 600m0-600l-700 600" }, "#e8861f", 5, { opacity = 0.55 })
      end),
      stroke(body, "#d9771c", 20),
    }),
    each(12, function(i)
      return circle(420 + 122 * math.cos(i * math.pi / 6), 122 * math.sin(i * math.pi / 6), 36, "#ff6f91",
        pen("white", 4))
    end),
    circle(420, 0, 128, "cream"), circle(420, 0, 118, radial("#3a1a1c", "#63301f")),
    rect(134, -180, 58, 360, "#8a4a24", { rx = 26 }), rect(176, -162, 8, 324, "cream", { rx = 4 }),
    bridgePins(neck, "cream"),
    neck:fretboard(556, "#9a5a30", bothSides(function(side) return circle(0, side * 23, 6, "cream") end)),
    neck:tuners(posts),
  })

  local chords = { { "C", "G4+C4+E4+C5" }, { "F", "A4+C4+F4+A4" }, { "G", "G4+D4+G4+B4" }, { "Am", "A4+C4+E4+C5" } }
  local flowers = each(chords, function(chord, i)
    local colour = ({ "red", "orange", "pink", "purple" })[i]
    return {
      at = { 764 + i * 130, 614 }, size = { 140, 140 }, hit = { 130, 130 }, round = true,
      sound = note { chord[2], program = 24, strum = 0.03, hold = 1 },
      draw = function(pressed)
        local petal = lighter(colour, pressed and 0.4 or 0)
        return {
          pressed and shapes.glow(80),
          sticker(each(5, function(n)
            return place(0, 0, {
              path("M0 0C-44-22-38-60-12-58Q0-64 12-58C38-60 44-22 0 0Z",
                vertical(lighter(petal, 0.25), darker(petal, 0.1)), pen(darker(petal, 0.15), 2)),
              stroke("M0-30V-48M-9-30l-6-14M9-30l6-14", "white", 2.5, { opacity = 0.6 }),
            }, { rotate = n * 72 + (pressed and 24 or 0) })
          end)),
          circle(0, 0, 29, "yellow", pen("white", 3)), text(chord[1], 0, 0, 32),
        }
      end,
    }
  end)

  local volcano = place(1040, 330, {
    path("M-260 0Q-110-50-44-160H44Q110-50 260 0Z", "#8f7fc0"),
    path("M10-160H44Q110-50 260 0H90Q30-60 10-160Z", "#7a6aae"),
    path("M-44-160H44L62-130Q46-108 34-128Q20-90 4-124Q-14-100-26-128Q-46-108-62-130Z", "#ff8a5c"),
    each(9, function(i) return S.bush(i * 62 - 310, 8, 96 + i % 3 * 16, "#46c07a") end),
  })

  instrument { name = "guitar3", ambience = "clouds",
    backdrop = {
      S.sky("#35b6ff", "#d9f9ff", 330), place(0, -34, volcano), S.water(300, "#22cfd0"), S.sand(530, "#fff0c4"),
      S.plant(-170, 720, 220, 5), S.plant(1550, 740, 210, -5), icon("dolphin", 1440, 370, 100),
      icon("sailboat", -70, 280, 90),
      S.shadow(350, 670, 620), S.stand("crab", 700, 756, 70), S.stand("spiral-shell", 1080, 750, 54),
    },
    parts = { frame = { shapes.onCanvas(drawing) } },
    keys = shapes.joined(flowers, neck:strings({ "C5", "D5", "E5", "G5", "A5" }, { program = 24, hold = 1 }, 232)),
  }
end
