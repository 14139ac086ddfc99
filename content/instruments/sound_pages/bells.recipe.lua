-- The pages of bells: the winter village, and the colour garden with its flower.

local page, houses, S = require "page", require "houses", scenery
local gold, timber = "#ffc933", "#a9713f"

local function metal(colour)
  return horizontal(colour, { lighter(colour, 0.35), at = 0.3 }, { colour, at = 0.6 }, darker(colour, 0.18))
end

local function bell(colour)
  return {
    circle(0, -80, 12, "none", pen(darker(colour, 0.2), 8)), ellipse(0, 62, 78, 15, darker(colour, 0.45)),
    circle(0, 76, 18, darker(colour, 0.2)),
    path("M0-70C44-70 52-30 56 8Q60 40 80 54Q86 66 70 64Q0 48-70 64Q-86 66-80 54Q-60 40-56 8C-52-30-44-70 0-70Z",
      metal(colour)),
    stroke("M-64 40Q0 24 64 40", lighter(colour, 0.55), 6),
    stroke("M-36-22Q-32-48-16-55", "white", 7, { opacity = 0.6 }),
  }
end

local function smile(x, y, scale)
  return place(x, y, {
    each({ -1, 1 }, function(side)
      return { circle(side * 19, -8, 10, "white"), circle(side * 18, -7, 6.5, "ink"),
        circle(side * 18 + 2, -10, 2.2, "white"),
        ellipse(side * 34, 10, 8, 5.5, "#ff8f9c", { opacity = 0.7 }) }
    end),
    stroke("M-12 11Q0 24 12 11", "ink", 4.5),
  }, { scale = scale })
end

local function bow(x, y)
  return place(x, y, { path("M0 0Q-44-34-40 4Q-36 24 0 0Q44-34 40 4Q36 24 0 0Z", "red"),
    circle(0, 0, 9, darker("red", 0.15)) })
end

local sleighBells = {
  stroke("M0-94V-60M0-60L-48-8M0-60L48-8M0-60V30", "red", 7),
  each({ { -50, 14 }, { 50, 14 }, { 0, 58 } }, function(at)
    return place(at[1], at[2], { circle(0, 0, 36, metal(gold)), stroke("M-34-4Q0 8 34-4", "#d99a1f", 5),
      stroke("M0 18V33", "#7a4a2c", 5),
      circle(0, 17, 6, "#7a4a2c") })
  end),
  bow(0, -60),
}

local cowBell = {
  rect(-20, -94, 40, 50, "none", pen("#8a5632", 12, { rx = 12 })), circle(0, 78, 15, "#7a4a2c"),
  path("M-38-52H38L60 66H-60Z", metal("#e08a4a"), pen("#c9743a", 8)), S.blossom(0, 8, 56, "white"),
}

local windChimes = {
  stroke("M0-94L-50-62M0-94L50-62M0-60V70", "cream", 3),
  each(5, function(i)
    local x = (i - 3) * 25
    return stroke({ "M", x, -60, "v20" }, "cream", 2.5) .. rect(x - 9, -44, 18, 124 - i * 13, metal(bright(i + 3)),
      { rx = 7 })
  end),
  rect(-66, -68, 132, 15, "wood", { rx = 7 }), path(starPath(0, 80, 15), "yellow", pen("yellow", 5)),
}

local gong = {
  stroke("M-34-94L-26-60M34-94L26-60", "red", 6), circle(0, 10, 82, "#c98a2b"), circle(0, 10, 72, metal("#f0b63c")),
  circle(0, 10, 48, "none", pen("#c98a2b", 4)), circle(0, 10, 24, metal("#ffd86a"), pen("#c98a2b", 3)),
}

local handBell = { stroke("M0-82V-20", "#c4463f", 24), circle(0, -80, 17, "#c4463f"),
  place(0, 30, bell "#c9d2e4", { scale = 0.7 }) }

local function tower(x, y)
  local roof = "M-124-396L0-490 124-396"
  return place(x, y, {
    rect(-104, -400, 208, 400, horizontal("#f3d2b0", "#dfb48e")),
    path("M-86-196V-310A86 76 0 0 1 86-310V-196Z", "#4a3f76"),
    stroke("M-60-362H60", timber, 12), rect(-114, -198, 228, 16, "white", { rx = 8 }),
    stroke("M-84-150h30M50-120h34M-70-70h26M56-50h26", "#cf9f78", 6), path(roof, "#c4566a", pen("#c4566a", 10)),
    place(0, -8, stroke(roof, "white", 18)), path("M-36 0V-70A36 36 0 0 1 36-70V0Z", "#8a5632"),
    stroke("M0 0V-104", "#6b4226", 3),
    circle(0, -144, 22, "#ffe9a0", pen("white", 5)),
  })
end

local stall = {
  rect(-250, -360, 500, 300, vertical("#5b3f7a", "#8a5f96")),
  ellipse(0, -200, 250, 140, radial({ "#ffe9a0", 0.4 }, { "#ffe9a0", 0 })),
  each(7, function(i) return stroke({ "M", (i - 4) * 62, -350, "v280" }, "#4a3266", 3, { opacity = 0.4 }) end),
  stroke("M-250 0V-350M250 0V-350", timber, 16), stroke("M-250-318H250", timber, 12),
  each(10, function(i)
    local x = (i - 6) * 56
    return path({ "M", x * 0.86, -412, "h48L", x + 56, -352, "a28 20 0 0 1-56 0Z" }, i % 2 == 0 and "white" or "red")
  end),
  stroke("M-240-414H240", "white", 22), rect(-262, -64, 524, 68, "wood", { rx = 8 }),
  stroke("M-256-36H256M-256-14H256", timber, 3),
  rect(-276, -76, 552, 20, "#e2ab6c", { rx = 9 }), S.bunting(-250, 250, -56, 4),
}

local function strike(key, program, hold) return note { key, program = program, hold = hold or 1 } end
local function snowyHouse(x, width, height, colour, roof)
  return houses.house(x, 520, width, height, colour, { roof = roof, snow = true, glass = "#ffe9a0" })
end

page { number = 8, title = "Ring the bells", script = "bell", cover = "sleigh_bells",
  backdrop = {
    S.sky("#5a6fd6", "#ffd9ec", 500), S.stars(30, 200), S.mountains(480, 230, "#aab4ee"), S.hill(480, "#e6eeff", 16, 1),
    snowyHouse(-70, 150, 160, "#ffc9de", "purple"), snowyHouse(440, 130, 154, "#a9dcff", "#c4566a"),
    snowyHouse(1450, 150, 160, "#ffe08a", "teal"), S.pine(1090, 520, 210, "#3f9c96"), S.pine(1330, 510, 270, "#3f9c96"),
    S.pine(50, 540, 200, "#3f9c96"), S.hill(545, "#f8fbff", 12, 3), S.shadow(230, 600, 280), tower(230, 600),
    S.shadow(790, 654, 600), place(790, 650, stall),
    S.shadow(1215, 664, 250), stroke("M1112 660V436M1318 660V436", "#c4463f", 16),
    stroke("M1094 430Q1215 446 1336 430", "#c4463f", 18),
    stroke("M1098 418Q1215 434 1332 418", "white", 10), S.stand("snowman", 430, 676, 170),
    S.rock(50, 676, 120, "#e6eeff"),
    S.scatter(14, { S.left, 720, S.width, 160 },
      function(x, y) return stroke({ "M", x - 40, y, "q40-16 80 0" }, "#d6e2fa", 6) end),
  },
  things = {
    { "tower_bell", at = { 230, 316 }, size = 166, hangs = true, draw = bell(gold),
      sound = scratch { "Effects/BellToll.wav", seconds = 2, fade = 0.8 } },
    { "sleigh_bells", at = { 630, 402 }, size = 146, hangs = true, draw = sleighBells,
      sound = tune { "83 83 83:2 83 83 83:2", kit = 0, tempo = 300 } },
    { "wind_chimes", at = { 790, 412 }, size = 170, hangs = true, draw = windChimes,
      sound = tune { "A6 E6 G6 C7 D6 A6 E6:3", program = 9, tempo = 480, legato = 4, seconds = 2 } },
    { "cow_bell", at = { 950, 396 }, size = 132, hangs = true, draw = cowBell,
      sound = tune { "56 56:1/2 56 56:1/2 56", kit = 0, tempo = 220 } },
    { "hand_bell", at = { 706, 526 }, size = 104, draw = handBell,
      sound = tune { "G6 G6 G6 G6:3", program = 112, tempo = 330, legato = 2, seconds = 2 } },
    { "desk_bell", icon = "bellhop-bell", at = { 890, 530 }, size = 100, sound = strike("E7", 9) },
    { "gong", at = { 1215, 530 }, size = 190, hangs = true, draw = gong,
      sound = scratch { "Percussion/Gong.wav", seconds = 2, fade = 0.8 } },
  },
}

-- Truer than the palette's, since the child learns their names from them.
local colours = {
  { "Red", "#f5333f", "C5" }, { "Orange", "#ff8c1f", "D5" }, { "Yellow", "#ffdc28", "E5" },
  { "Green", "#35c24a", "F5" },
  { "Blue", "#2b86ff", "G5" }, { "Purple", "#9450e6", "A5" }, { "Pink", "#ff86c8", "B5" }, { "Brown", "#9c6335", "C6" },
}

local function bellPlace(i) return 683 + (i - 4.5) * 158, i % 2 == 1 and 310 or 470 end

local function bellStem(i)
  local x, y = bellPlace(i)
  local side = i % 2 == 1 and -1 or 1
  local foot = x - 79
  return {
    stroke({ "M", foot, 700, "V", y - 70, "C", foot, y - 150, x, y - 150, x, y - 76 }, "#3a9e47", 10),
    S.leaf(foot, 650 + side * 12, 84, 48, "#4dbb55"), S.leaf(foot, 672, 70, -52, "#48b352"),
    S.leaf(x - 44, y - 128, 46, 20, "#4dbb55"),
  }
end

page { number = 9, title = "Colours", script = "bell", cover = "Red",
  backdrop = {
    S.sky("#9fdcff", "#fff6e0", 560), S.rainbow(683, 640, 620, 0.5), S.cloud(70, 580, 280), S.cloud(1300, 580, 280),
    S.hill(570, "#c9efb0", 20, 2), S.fence(-160, 1530, 640, "white"), S.hill(640, "#98e07f", 8, 4),
    each(#colours, bellStem),
    S.hill(684, "#74d068", 8, 1), S.bush(-70, 720, 210, nil, "pink"), S.bush(1420, 720, 210, nil, "yellow"),
    S.stand("snail", 1316, 684, 64), S.grass(40, { S.left, 700, S.width, 190 }),
    S.flowers(24, { -160, 740, 1690, 140 }),
  },
  things = each(colours, function(colour, i)
    return {
      colour[1], at = { bellPlace(i) }, size = 168, hangs = true, colour = i - 1,
      draw = outlined("white", 4, { bell(colour[2]), smile(0, -8, 1) }),
      sound = together { note { colour[3], program = 11, hold = 0.7, gain = -5 },
        speech { colour[1] .. ".", at = 0.15 } },
    }
  end),
}

data { name = "sound_pages/flower/colours", value = each(colours, function(colour)
  return { name = colour[1], rgb = tonumber(colour[2]:sub(2), 16) }
end) }

-- White, to be tinted. It points up, away from the flower's heart.
picture { name = "sound_pages/flower/petal", view = { -85, -95, 170, 190 }, svg = {
  path("M0 88C-40 70-78 20-78-22C-78-66-40-88 0-88S78-66 78-22C78 20 40 70 0 88Z",
    vertical("white", { "white", at = 0.5 }, "#d8d8d8"), pen("#bdbdbd", 6)),
  stroke("M0 70V-10M-14 56L-30 4M14 56L30 4", "#d4d4d4", 4),
} }
picture { name = "sound_pages/flower/heart", view = { -70, -70, 140, 140 }, svg = {
  circle(0, 0, 64, vertical("#fff3b0", "#ffd86a"), pen("white", 7)), smile(0, 0, 1.25),
} }
picture { name = "sound_pages/flower/bed", view = { -300, -270, 600, 580 }, origin = { 0, 0 }, svg = {
  circle(0, 24, 274, "ink", { opacity = 0.2 }), circle(0, 16, 276, "white"),
  clipped(circle(0, 16, 264), {
    circle(0, 16, 264, vertical("#dff4ff", "cream")), ellipse(0, 300, 300, 90, "#98e07f"),
    stroke("M0 0Q-14 140 0 270", "#3a9e47", 18),
    S.leaf(-2, 262, 110, 66, "#4dbb55"), S.leaf(-2, 266, 110, -68, "#48b352"),
  }),
} }
sound { name = "sound_pages/flower/leaf", together {
  synth { duration = 0.35, wave = "noise", highpass = { 4000, 1500 }, lowpass = 7000, volume = { 0.6, 1, 0.3, 0 },
    gain = -8 },
  tune { "G6 E6 C6:2", program = 46, tempo = 700, seconds = 1 },
} }
