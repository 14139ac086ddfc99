-- The bodies of the backdrops that several screens share, by name. Each keeps its middle calm for play.

local S = scenery
local places = {}

places.meadow = {
  S.sky(), S.rainbow(1130, 500, 330), S.mountains(470, 170),
  S.hill(455, "#bfeaa6", 30, 0.6),
  S.pine(318, 470, 84, "#6cc98c"), S.pine(362, 478, 62, "#6cc98c"), S.tree(1010, 488, 84, { leaves = "#8bd673" }),
  S.pine(1062, 484, 70, "#6cc98c"),
  S.hill(535, "#98e07f", 30, 3.6),
  S.pine(-90, 590, 300), S.pine(1462, 600, 330), S.pine(1190, 566, 190),
  S.tree(70, 612, 390, { fruit = "red" }), S.tree(1320, 608, 340, { leaves = "#74cf4f" }),
  S.bush(205, 616, 130, nil, "white"),
  S.hill(650, "#74d068", 22, 0.9), S.grass(40, { S.left, 650, S.width, 240 }),
  S.rock(1160, 668, 70), S.bush(1290, 690, 170, nil, "pink"), S.stand("mushroom", 170, 690, 66),
  S.stand("mushroom", 218, 700, 42),
  S.flowers(6, { -160, 770, 400, 110 }), S.flowers(6, { 1130, 750, 400, 130 }), S.flowers(9, { 270, 750, 830, 130 }),
  S.stand("sunflower", 330, 700, 96), S.stand("tulip", 1090, 716, 84),
}

local function hayBale(x, y, size)
  return place(x, y, {
    S.shadow(0, 0, 130), rect(-55, -62, 110, 62, vertical("#ffdf70", "#efb63f"), { rx = 14 }),
    stroke("M-44-46h12M-12-50h22M-8-30h20M-46-20h12M34-42h10M-14-14h16M34-20h11", "#d99a2b", 3),
    stroke("M-24-60V-2M24-60V-2", "#b5692f", 4),
  }, { scale = size / 110 })
end

local function windmill(x, y)
  local sail = { stroke("M0 0V-78", "#a9713f", 4), rect(2, -78, 20, 56, "white", pen("#c99a68", 2.5)) }
  return place(x, y, {
    path("M-30 0L-18-104H18L30 0Z", horizontal("cream", "#ecd9b4")), path("M-24-102Q0-146 24-102Z", "red"),
    rect(-8, -28, 16, 28, "wood", { rx = 5 }),
    each(4, function(i) return place(0, -106, sail, { rotate = i * 90 + 28 }) end), circle(0, -106, 6, "#7f4d2b"),
  })
end

places.farm = {
  S.sky(), S.hill(440, "#cdeeb4", 34, 2.9), windmill(1040, 452),
  clipped(path(S.rolling(468, 22, 1400, 0.4)), {
    S.band(400, 700, "#f8e38e"), each(34, function(i)
      return stroke({ "M", i * 52 - 200, 420, "l", (i - 17) * 22, 170 }, "#eecf6a", 7)
    end),
  }),
  S.hill(518, "#a2e285", 14, 3.4), S.fence(330, 1110, 540),
  S.tree(-110, 580, 340), place(160, 572, include "barn.svg"), S.bush(318, 582, 90),
  S.tree(1470, 580, 300), S.tree(1330, 566, 330, { fruit = "orange" }), S.stand("tractor", 1195, 600, 165),
  S.hill(650, "#78d169", 18, 0.9), S.grass(46, { S.left, 620, S.width, 270 }),
  hayBale(1310, 704, 112), hayBale(1410, 716, 112), hayBale(1358, 650, 104),
  S.stand("sunflower", 24, 716, 140), S.stand("sunflower", 106, 738, 112), S.stand("sunflower", -70, 744, 124),
  S.flowers(16, { -160, 760, 1690, 120 }),
}

local function starfish(x, y, size, colour)
  return place(x, y, {
    path(starPath(0, 0, 40, 16), colour, pen(colour, 14)),
    each(5, function(i)
      return place(0, 0, circle(0, -16, 3.5, "cream") .. circle(0, -30, 2.5, "cream"), { rotate = i * 72 })
    end),
  }, { scale = size / 100, rotate = x % 50 })
end

places.sea = {
  S.underwater(),
  group({ opacity = 0.3 }, {
    path(S.rolling(520, 60, 760, 1.2), "#1560b8"),
    S.scatter(9, { S.left, 560, S.width, 40 }, function(x, y, _, dice)
      return S.seaweed(x, y, dice(130, 230), "#1a78c2")
    end),
  }),
  S.sand(606, "#9fd0cf"), S.seaweed(-80, 690, 460), S.seaweed(50, 690, 400, "#4fd36f"), S.seaweed(1330, 690, 440),
  S.seaweed(1460, 690, 360, "#4fd36f"),
  S.sand(655), S.coral(160, 668, 160), S.rock(40, 706, 200, "#8f8fd0"), S.rock(150, 716, 90, "#a7a3de"),
  S.coral(1220, 672, 180, "orange"), S.rock(1340, 712, 210, "#8f8fd0"), S.coral(1420, 760, 120, "#c58bff"),
  S.coral(-70, 790, 130, "yellow"),
  S.seaweed(270, 690, 110, "#4fd36f"), S.seaweed(1110, 690, 120), starfish(250, 740, 66, "red"),
  starfish(900, 820, 60, "orange"),
  S.stand("spiral-shell", 1170, 750, 64), S.stand("oyster", 480, 830, 70),
  each({ { 130, 330, 26 }, { 156, 262, 18 }, { 124, 204, 34 }, { 1236, 400, 20 }, { 1212, 330, 32 },
    { 1246, 256, 22 } }, function(b) return S.bubble(table.unpack(b)) end),
}

local function trunk(x, width, colour)
  return place(x, 0, path({
    "M", -width / 2, S.top, "Q", -width * 0.1, 300, -width * 0.55, 560, "Q", -width * 0.7, 640, -width * 1.2, 660, "H",
    width * 1.2,
    "Q", width * 0.6, 630, width * 0.5, 540, "Q", width * 0.8, 300, width / 2, S.top, "Z",
  }, colour))
end

local bark = horizontal("#7a4a2c", "#a56c3d", "#7a4a2c")
places.jungle = {
  S.sky("#7fdcae", "#f0fbc4", 500),
  S.scatter(8, { S.left, 0, S.width, 0 }, function(x, _, _, dice)
    return group({ opacity = 0.22 }, trunk(x, dice(30, 56), "#3fae80"))
  end),
  S.scatter(15, { S.left, 530, S.width, 50 }, function(x, y, _, dice)
    return circle(x, y, dice(80, 120), "#9be0a0")
  end),
  S.sunbeams("#fffbd0", 0.4),
  S.scatter(12, { S.left, 585, S.width, 20 }, function(x, y, _, dice)
    return S.plant(x, y, dice(100, 150), 0, "#6fcf85")
  end),
  S.hill(575, "#86d56a", 14), trunk(20, 110, bark), trunk(1350, 120, bark), S.hill(660, "#62c25c", 14, 2),
  S.grass(40, { S.left, 610, S.width, 280 }),
  S.vine(170, 330), S.vine(290, 170), S.vine(1090, 180), S.vine(1210, 360),
  S.scatter(24, { S.left, -110, S.width, 50 }, function(x, y, _, dice)
    return circle(x, y, dice(70, 100), "#1e8652")
  end),
  S.scatter(15, { S.left, -80, S.width, 30 }, function(x, y, _, dice)
    return S.plant(x, y, 95 + math.abs(x - 683) / 7, dice(160, 200))
  end),
  S.plant(-110, 640, 260, 20), S.plant(1480, 640, 260, -20), S.rock(220, 720, 96), S.plant(30, 790, 260, 16),
  S.plant(1340, 790, 270, -16),
  S.plant(-110, 920, 240, 10), S.plant(1480, 920, 240, -10), S.plant(250, 910, 150), S.plant(1120, 910, 150),
  icon("hibiscus", 96, 690, 92), icon("hibiscus", 1272, 700, 84, { flip = true }), S.stand("mushroom", 1130, 716, 54),
}

local function block(x, y, letter, colour)
  return rect(x - 30, y - 60, 60, 60, colour, { rx = 9 }) .. rect(x - 23, y - 53, 46, 46, lighter(colour), { rx = 6 })
    .. text(letter, x, y - 30, 40, { outline = false })
end

places.room = {
  S.wall("#ffe2b8", "stripes"), S.band(450, 570, "#a8e2dc"),
  each(18, function(i) return rect(i * 98 - 270, 468, 78, 62, "none", pen("#8fd3cc", 3, { rx = 8 })) end),
  S.band(440, 446, "white"),
  S.floor(570), S.rug(683, 700, 860, "#ff9ec9"),
  S.bunting(-190, 683, -6, 44), S.bunting(683, 1556, -6, 44),
  S.window(130, 290, 190, 220, "#ff8fa0"), S.shelf(1240, 250, 240, { "rocket", "books", "alarm-clock" }, 70),
  S.shelf(1240, 380, 240, { "locomotive", "drum", "duck" }, 70),
  icon("framed-picture", -100, 270, 100), icon("kite", 1455, 270, 120),
  S.stand("potted-plant", -30, 640, 200), S.stand("teddy-bear", 112, 664, 150),
  S.shadow(1262, 660, 170), block(1228, 660, "B", "blue"), block(1294, 660, "C", "green"), block(1260, 600, "A", "red"),
  S.stand("soccer-ball", 1410, 700, 90),
}

places.stage = {
  S.sky("#35217a", "#8a5be0", 580), S.stars(60, 520),
  S.floor(570, "#dd9c5c", false),
  S.spotlight(250, -20, 500, 660, 420, "#ffd9f2"), S.spotlight(1116, -20, 866, 660, 420, "#c9f1ff"),
  each({ { 300, 150 }, { 400, 110 }, { 966, 110 }, { 1066, 150 } }, function(at)
    return stroke({ "M", at[1], 0, "V", at[2] }, "#ffe9a0", 2)
      .. path(starPath(at[1], at[2] + 14, 20), "yellow", pen("yellow", 5))
  end),
  S.curtains(640),
  S.band(760, S.bottom, vertical("#8b2f63", "#4a1c52")), S.band(752, 760, vertical("#ffe27a", "#e9a62c")),
  each(15, function(i)
    local x = 683 + (i - 8) * 116
    return circle(x, 744, 44, radial({ "#fff3b0", 0.75 }, { "#fff3b0", 0 }))
      .. path({ "M", x - 17, 750, "a17 17 0 0 1 34 0Z" }, "#fffbe0")
  end),
}

return places
