-- The pages of vehicles: the high street and the bay.

local page, creatures, houses, S = require "page", require "creatures", require "houses", scenery
local house = houses.house

local function trafficLight(x, y)
  return place(x, y, {
    stroke("M0 0V-90", "#56507a", 8), rect(-19, -172, 38, 92, "#443e66", { rx = 14 }),
    each({ "red", "yellow", "green" }, function(colour, i) return circle(0, -180 + i * 27, 11, colour) end),
  })
end

page { number = 4, title = "In the town", script = "vehicle", cover = "fire_engine",
  backdrop = {
    S.sky(nil, nil, 380),
    S.scatter(17, { S.left, 170, S.width, 100 },
      function(x, y, _, dice) return rect(x - 50, y, dice(70, 110), 260, "#b5dcf7", { rx = 8 }) end),
    house(-100, 400, 170, 220, "#ffc9de", { roof = "purple" }),
    house(90, 400, 190, 170, "#ffe08a", { roof = "red", awning = "red" }),
    house(290, 400, 190, 230, "#8fdcd2"), house(590, 400, 200, 160, "#ffb58a", { roof = "#5d8fd6", awning = "teal" }),
    house(790, 400, 180, 226, "#c4b2ff"), house(1090, 400, 190, 164, "#ffc9de", { roof = "teal", awning = "pink" }),
    house(1290, 400, 190, 226, "#ffe08a"), house(1476, 400, 160, 170, "#a9dcff", { roof = "red" }),
    S.band(404, 436, "#e9e2d6"), S.tree(438, 412, 170), S.tree(938, 412, 160, { leaves = "#74cf4f" }),
    S.band(440, 442, "#c4bcb4"), S.band(450, 700, vertical("#8985a6", "#76729a")),
    stroke("M-171 560H1540", "white", 7, { stroke_dasharray = "56 48", opacity = 0.85 }),
    houses.streetLamp(196, 426), houses.streetLamp(1192, 426), trafficLight(694, 428),
    S.band(700, 730, "#e9e2d6"), S.band(738, S.bottom, "#86d872"), S.flowers(20, { -160, 790, 1690, 90 }),
  },
  things = {
    { "bus", foot = { 190, 530 }, size = 250 },
    { "fire_engine", icon = "fire-engine", foot = { 560, 530 }, size = 240 },
    { "ambulance", foot = { 900, 530 }, size = 216 },
    { "bicycle", foot = { 1220, 526 }, size = 156, draw = outlined("white", 3, icon("bicycle", 0, 0, 200)) },
    { "car", icon = "automobile", foot = { 360, 676 }, size = 200, flip = true },
    { "police_car", icon = "police-car", foot = { 730, 676 }, size = 200, flip = true },
    { "motorcycle", foot = { 1080, 676 }, size = 186, flip = true },
  },
}

local function viaduct(from, arches, y)
  local stone, span = "#e0a57e", 150
  return {
    each(arches, function(i)
      return place(from + (i - 1) * span, y, {
        path("M0 0H151V170H128V92A53 53 0 0 0 22 92V170H0Z", vertical(stone, darker(stone, 0.12))),
        path("M22 92A53 53 0 0 1 128 92", "none",
          { stroke = lighter(stone, 0.4), stroke_width = 9, stroke_dasharray = "15 4" }),
        stroke("M4 36h18M126 28h20M2 120h14M134 140h14", darker(stone, 0.16), 4),
      })
    end),
    rect(from, y - 4, arches * span + 10, 18, lighter(stone, 0.35), { rx = 5 }),
    rect(from, y - 10, arches * span, 7, "#6c668c"),
  }
end

local function lighthouse(x, y)
  return place(x, y, {
    ellipse(0, 22, 110, 16, "white", { opacity = 0.5 }), S.rock(0, 24, 170, "#9a9cc0"),
    clipped(path "M-34-20L-21-160H21L34-20Z",
      { rect(-40, -160, 80, 140, "white"), rect(-40, -130, 80, 30, "red"), rect(-40, -70, 80, 30, "red") }),
    rect(-16, -190, 32, 30, "#fff3b0", pen("#56507a", 4)), stroke("M-28-160H28", "#56507a", 7),
    path("M-25-190L0-214 25-190Z", "red", pen("red", 4)),
  })
end

local function launchPad(x, y)
  return place(x, y, {
    stroke("M70 0V-170H96V0M70 0L96-34 70-68 96-102 70-136 96-170M70-120H30", "#f0705e", 5),
    rect(-76, -8, 190, 22, "#9a9cc0", { rx = 8 }),
  })
end

page { number = 5, title = "Off we go", script = "vehicle", cover = "ship",
  backdrop = {
    S.sky("#8f9cff", "#ffe6ee", 430), S.mountains(440, 170, "#c3bdf2"), S.water(430, "#39b9e8"),
    viaduct(-190, 6, 392),
    path("M600 560Q610 400 650 310Q720 220 860 350Q1000 396 1130 384Q1360 350 1560 380V540Q1200 560 1000 540Q760 600 600 560Z", "#f3dca0"),
    path("M612 540Q610 396 650 304Q720 214 860 344Q1000 392 1130 378Q1360 344 1560 374V516Q1200 540 1000 520Q760 576 612 540Z",
      vertical("#a2e285", "#72cf68")),
    path("M668 394Q668 318 712 316Q748 320 748 394Z", "#4a3f66", pen("#e0a57e", 10)), rect(590, 382, 150, 7, "#6c668c"),
    rect(590, 388, 166, 18, "#ebc4ab", { rx = 5 }),
    S.pine(780, 312, 84), S.pine(826, 350, 64), S.tree(1440, 430, 150), S.bush(740, 520, 90, nil, "white"),
    S.grass(16, { 780, 430, 700, 80 }),
    launchPad(1220, 410), lighthouse(1290, 680),
  },
  things = {
    { "aeroplane", at = { 580, 130 }, size = 200, draw = icon("airplane", 0, 0, 180, { rotate = 32 }) },
    { "helicopter", at = { 950, 206 }, size = 180 },
    { "train", at = { 290, 286 }, size = 420, flip = true,
      draw = { icon("railway-car", 48, -1, 96), icon("locomotive", -48, -1, 100) } },
    { "rocket", at = { 1212, 298 }, size = 220, draw = icon("rocket", 0, 0, 160, { rotate = -45 }) },
    { "tractor", foot = { 960, 506 }, size = 156 },
    { "ship", at = { 440, 570 }, size = 230, draw = creatures.wading(icon("ship", 0, 0, 200), 78) },
    { "speedboat", at = { 900, 590 }, size = 200, draw = creatures.wading(icon("speedboat", 0, 0, 200), 76) },
  },
}
