-- The page of things about the house.

local page, S = require "page", scenery

local steel = "#c9d2e4"

local kettle = {
  stroke("M-40-20Q-46-84 6-84T52-20", "#56507a", 13),
  path("M-52 44L-96-14-80-24-40 8Z", darker("red", 0.12), pen(darker("red", 0.12), 6)),
  path("M-66 90Q-80-32 6-34Q92-32 78 90Z", "red", pen("red", 6)), ellipse(6, -32, 34, 9, steel),
  circle(6, -46, 11, "#56507a"),
  rect(-70, 78, 152, 16, steel, { rx = 7 }), stroke("M-44 40Q-42 2-18-10", "white", 9, { opacity = 0.55 }),
}

local washingMachine = {
  rect(-80, -96, 160, 190, vertical("white", "#e3e9f6"), pen("#b4bfd8", 3, { rx = 16 })),
  stroke("M-78-54H78", "#b4bfd8", 3),
  rect(-66, -84, 44, 18, "#a9dcff", { rx = 5 }), circle(54, -75, 12, "blue"), circle(22, -75, 5, "red"),
  circle(4, -75, 5, "green"),
  circle(0, 18, 60, steel),
  clipped(circle(0, 18, 47), {
    circle(0, 18, 47, "#d9f3ff"), icon("t-shirt", -10, 14, 54, { rotate = -24 }),
    icon("socks", 22, 26, 40, { rotate = 30 }),
    path("M-50 22Q-25 8 0 22T50 22V70H-50Z", "blue", { opacity = 0.5 }), S.bubble(-24, 42, 16), S.bubble(14, -12, 14),
  }),
}

local vacuumCleaner = {
  stroke("M20 34Q14-96-34-84", "#56507a", 13), stroke("M-34-84Q-48-80-50-60L-66 78", steel, 10),
  rect(-100, 76, 70, 18, "#56507a", { rx = 8 }),
  path("M-14 82Q-20 20 40 18Q98 20 98 82Z", "purple", pen("purple", 6)),
  stroke("M4 50Q12 32 36 30", "white", 7, { opacity = 0.5 }),
  circle(66, 72, 22, "#56507a"), circle(66, 72, 11, "yellow"), circle(6, 86, 9, "#56507a"),
}

local tap = {
  stroke("M36 90V-36A40 40 0 0 0-44-36V-20", darker(steel, 0.2), 26),
  stroke("M34 90V-36A39 39 0 0 0-46-36V-20", steel, 16),
  stroke("M40 52H76", darker(steel, 0.2), 14), stroke("M78 32V72", "blue", 16),
  rect(6, 78, 60, 16, darker(steel, 0.2), { rx = 7 }),
  path("M-44 4Q-70 44-44 48Q-18 44-44 4Z", "#5cc4ff"), path("M-44 58Q-60 82-44 85Q-28 82-44 58Z", "#5cc4ff"),
}

local cuckooClock = {
  stroke("M-22 40V70M24 40V56", "#8a5632", 3), ellipse(-22, 82, 8, 15, "#d9a441"), ellipse(24, 68, 8, 15, "#d9a441"),
  path("M-50 46V-44L0-86 50-44V46Z", "wood", pen("wood", 6)), stroke("M-68-34L0-92 68-34", "#8a5632", 14),
  rect(-17, -64, 34, 34, "#5c3d2c", { rx = 14 }), icon("bird", 0, -47, 34),
  circle(0, 8, 32, "cream", pen("#8a5632", 4)),
  stroke("M0-14V8L14 16", "ink", 4),
}

local function cupboards(x, count)
  return {
    rect(x, 420, count * 120, 170, "#5cc9bd"), rect(x, 578, count * 120, 14, "#3fa79c"),
    each(count, function(i)
      return rect(x + i * 120 - 110, 438, 100, 128, "#7fdad0",
        { rx = 10 }) .. circle(x + i * 120 - (i % 2 == 0 and 94 or 26), 466, 7, "cream")
    end),
    rect(x - 8, 404, count * 120 + 16, 22, vertical("#f0c48c", "wood"), { rx = 8 }),
  }
end

local cooker = {
  rect(0, 404, 170, 188, "#f4f1fa", pen("#c9c4d8", 3, { rx = 10 })), rect(18, 470, 134, 96, "#56507a", { rx = 14 }),
  rect(30, 482, 110, 72, "#ffcf7a", { rx = 9 }), icon("pie", 85, 524, 64), stroke("M30 456H140", "#9a9cc0", 7),
  each(4, function(i) return circle(i * 34, 430, 9, bright(i)) end), rect(22, 394, 126, 11, "#56507a", { rx = 5 }),
}

local sideTable = {
  stroke("M-70 10L-84 130M70 10L84 130", "#a9713f", 15), rect(-86, 8, 172, 40, "wood", { rx = 8 }),
  circle(0, 30, 6, "cream"),
  rect(-104, -4, 208, 18, "#e2ab6c", { rx = 8 }),
}

local function ringing(pitch, strikes, bursts)
  local function volume(t) return t % 1 < bursts and math.exp(-(t * strikes % 1) * 2) or 0 end
  return together(each({ 1, 1.26, 2.7 }, function(ratio, i)
    return synth { duration = 1 + bursts, pitch = pitch * ratio, volume = volume, gain = -4 * i }
  end))
end

local function twice(source, gap) return sequence { source, source, gap = gap } end

page { number = 7, title = "At home", script = "common", cover = "telephone",
  backdrop = {
    S.wall("#ffe9b8", "dots"),
    rect(-175, 300, 975, 110, define("pattern", { width = 44, height = 36, y = 300, patternUnits = "userSpaceOnUse" },
      rect(0, 0, 44, 36, "#cfe6f5") .. rect(2, 2, 40, 32, "white", { rx = 4 }))),
    S.floor(580), S.rug(960, 680, 620, "#ff9ec9"), S.bunting(330, 1030, -10, 30),
    S.window(420, 200, 190, 130, "#ff8fa0"),
    cupboards(-190, 2), place(58, 0, cooker), cupboards(236, 3), rect(330, 398, 190, 12, steel, { rx = 6 }),
    S.shelf(1170, 300, 330), S.shelf(110, 220, 220, { "honey-pot", "teacup-without-handle", "jar" }, 58),
    S.shadow(1140, 622, 230), place(1140, 488, sideTable), S.stand("potted-plant", 1400, 640, 200),
    icon("framed-picture", 1450, 260, 110), icon("red-apple", 560, 386, 40), icon("pear", 290, 382, 46),
  },
  things = {
    { "kettle", at = { 140, 330 }, size = 140, draw = kettle, flip = true,
      sound = twice(stamp "household/kettle", 0.02) },
    { "tap", at = { 430, 340 }, size = 130, draw = tap, sound = scratch "Effects/WaterRunning.mp3" },
    { "cuckoo_clock", at = { 850, 240 }, size = 200, draw = cuckooClock, sound = stamp "animals/birds/cuckoo" },
    { "radio", at = { 1090, 236 }, size = 140,
      sound = tune { tempo = 200, { "C5 C5 G5 G5 A5 A5 G5:2", program = 80 },
        { "C3 E3+G3 C3 E3+G3 F3 A3+C4 C3+G3:2", program = 24 } } },
    { "alarm_clock", icon = "alarm-clock", at = { 1256, 244 }, size = 120, sound = ringing(2100, 26, 0.85) },
    { "washing_machine", foot = { 712, 600 }, size = 220, draw = washingMachine,
      sound = twice(stamp "household/Washing-machine", 0) },
    { "telephone", at = { 1140, 420 }, size = 140, sound = ringing(1050, 20, 0.6) },
    { "vacuum_cleaner", foot = { 930, 678 }, size = 196, draw = vacuumCleaner,
      sound = twice(stamp "household/vacuum_cleaner", 0) },
    { "cat", foot = { 300, 680 }, size = 150, flip = true },
  },
}
