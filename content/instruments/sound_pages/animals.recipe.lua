-- The pages of animals: the farm, the savannah, the bird tree, the sea and the wood at night.

local page, creatures, S = require "page", require "creatures", scenery

local function cry(path, seconds) return stamp { "animals/" .. path, seconds = seconds or 2.4 } end
local function thrice(source, gap) return sequence { source, source, source, gap = gap } end

local function reeds(x, y, height)
  return place(x, y, each({ -14, 2, 16 }, function(lean, i)
    return place(lean, 0, { stroke("M0 0V-96", "#3f9b4a", 4), stroke("M0-62V-84", "#8a5632", 11) },
      { rotate = lean, scale = 1 - i % 2 * 0.2 })
  end), { scale = height / 100 })
end

local function kennel(x, y)
  return place(x, y, {
    S.shadow(0, 0, 170), path("M-62 0V-82L0-132 62-82V0Z", "#5db4f5"),
    stroke("M-60-24H60M-60-50H60M-60-76H60", "#479ee0", 3), path("M-30 0V-46A30 30 0 0 1 30-46V0Z", "#35407a"),
    stroke("M-76-74L0-138 76-74", "red", 17),
  })
end

page { number = 0, title = "On the farm", script = "common", cover = "cow",
  backdrop = {
    S.sky(nil, nil, 330), S.sun(930, 150, 130), S.hill(290, "#cdeeb4", 34, 2.9),
    clipped(path(S.rolling(322, 20, 1400, 0.4)), { S.band(260, 520, "#f8e38e"), each(34, function(i)
      return stroke({ "M", i * 52 - 200, 280, "l", (i - 17) * 22, 170 }, "#eecf6a", 7)
    end) }),
    S.tree(450, 326, 90), S.tree(510, 316, 66, { leaves = "#8bd673" }),
    S.hill(376, "#a2e285", 10, 3.4), S.fence(400, 1540, 396), S.tree(-90, 440, 300),
    place(230, 432, include "barn.svg", { scale = 1.05 }), S.tree(1300, 430, 290, { fruit = "red" }),
    S.hill(530, "#86d872", 14, 0.9), S.grass(60, { S.left, 430, S.width, 450 }),
    path("M168 432H292Q330 520 470 560T620 900H330Q400 640 250 570T168 432Z", "#f0d9a0", { opacity = 0.85 }),
    kennel(84, 590), ellipse(700, 652, 140, 30, "#9a6a44"), ellipse(690, 648, 112, 21, "#b07c50"),
    S.pond(1160, 630, 370), reeds(1330, 640, 110), reeds(996, 626, 80),
    S.stand("sunflower", -60, 700, 150), S.stand("sunflower", 1440, 600, 140), S.flowers(18, { -160, 740, 1690, 140 }),
  },
  things = {
    { "cow", foot = { 590, 510 }, size = 250 },
    { "rooster", at = { 820, 262 }, size = 140 },
    { "horse", foot = { 1060, 520 }, size = 240 },
    { "goat", foot = { 1270, 556 }, size = 150 },
    { "cat", foot = { 360, 500 }, size = 124, flip = true },
    { "dog", foot = { 190, 664 }, size = 156, flip = true },
    { "sheep", icon = "ewe", foot = { 450, 680 }, size = 166, flip = true },
    { "pig", foot = { 730, 668 }, size = 176 },
    { "duck", at = { 1130, 606 }, size = 140, floats = true, draw = creatures.wading(icon("duck", 0, 0, 200), 48) },
  },
}

local function acacia(x, y, height, leaves, bark)
  return place(x, y, {
    path("M-6 0Q0-30-4-46L-36-78H-30L0-54 4-82H9L6-52 38-76H44L6-42Q4-20 8 0Z", bark),
    each({ { -34, -80, 30 }, { 38, -79, 30 }, { 2, -90, 40 } }, function(crown)
      return ellipse(crown[1], crown[2], crown[3], 9, darker(leaves, 0.15))
        .. ellipse(crown[1] - 2, crown[2] - 3, crown[3] - 4, 7.5, leaves)
    end),
  }, { scale = height / 100 })
end

page { number = 1, title = "Wild animals", script = "common", cover = "lion",
  backdrop = {
    S.sky("#ff9a6b", "#ffeeb0", 380), circle(760, 330, 190, radial({ "#fffbd0", 0.9 }, { "#fffbd0", 0 })),
    circle(760, 330, 96, "#fff6c0"),
    path("M230 400L430 222Q490 204 550 222L760 400Z", "#cf8fa4"),
    path("M430 222Q490 204 550 222L596 261 552 250 526 272 492 248 456 272 432 250 386 261Z", "#fff3ee"),
    S.hill(372, "#f3c877", 12, 1), acacia(1020, 384, 84, "#c2a559", "#b98652"),
    acacia(350, 388, 56, "#c2a559", "#b98652"),
    S.hill(440, "#f2d272", 12, 4), S.hill(570, "#e6c35c", 16, 2), S.grass(70, { S.left, 440, S.width, 450 }, "#a98a26"),
    acacia(-100, 480, 260, "#7fb648", "#8a5632"), acacia(1270, 540, 400, "#7fb648", "#8a5632"),
    stroke("M1276 402Q1200 384 1090 392", "#8a5632", 16), S.leaf(1096, 392, 44, -70, "#7fb648"),
    S.rock(60, 520, 200, "#c99a7c"), path("M-40 520Q-20 420 80 408H300Q330 420 290 446Q240 470 250 520Z", "#b9876c"),
    path("M30 420Q50 406 80 404H300Q322 412 302 428Q160 440 30 420Z", "#dcb08f"), S.rock(270, 530, 90, "#c99a7c"),
    S.pond(720, 630, 460), reeds(486, 640, 96), reeds(950, 650, 84),
    S.bush(1440, 640, 190, "#8fbb4a"), S.plant(-60, 760, 190, 10, "#7fb648"), S.plant(1400, 830, 210, -10, "#7fb648"),
    S.rock(380, 800, 110, "#c99a7c"), S.plant(900, 900, 130, 0, "#7fb648"),
  },
  things = {
    { "lion", foot = { 190, 424 }, size = 240, draw = creatures.lion },
    { "elephant", foot = { 560, 540 }, size = 280, flip = true },
    { "zebra", foot = { 900, 530 }, size = 220 },
    { "monkey", at = { 1160, 316 }, size = 150 },
    { "tiger", foot = { 250, 680 }, size = 220, flip = true },
    { "hippo", at = { 750, 596 }, size = 220, floats = true,
      draw = creatures.wading(icon("hippopotamus", 0, 0, 200), 52) },
    { "gorilla", foot = { 1130, 678 }, size = 200 },
  },
}

local bark = "#9a6238"

local function bough(d, width, tipX, tipY)
  return { each(3, function(i)
      local x, y = tipX + (683 - tipX) * i / 4.6, tipY + 14
      return { S.leaf(x, y, 50, 140, "#4aad49"), S.leaf(x, y, 44, -150, "#5cc24e"),
        S.blossom(x, y + 18, 30, "#ffb3d6") }
    end),
    stroke(d, bark, width), place(0, -width / 4, stroke(d, lighter(bark, 0.15), width / 4)),
    S.leaf(tipX, tipY, 56, tipX < 683 and -60 or 60, "#5cc24e"),
    S.leaf(tipX, tipY, 48, tipX < 683 and -125 or 125, "#4aad49"),
    S.blossom(tipX, tipY, 40, "#ffb3d6") }
end

local function blossomCrown(colour, rise, count)
  return S.scatter(count, { 150, -30 - rise, 1066, 60 }, function(x, y, _, dice)
    return circle(x, y - math.abs(x - 683) / 7 + 50, dice(70, 100), colour)
  end)
end

local function birdHouse(x, y)
  return place(x, y, {
    path("M-36 40L-44-24 0-60 44-24 36 40Z", "yellow"), stroke("M-54-18L0-64 54-18", "red", 13),
    circle(0, -8, 16, "#6b4226"), circle(0, 24, 5, "red"),
  })
end

local bars = stroke("M-52 18Q-30 30-6 20M-50 34Q-26 46 2 36M-42 50Q-18 60 8 52", "#76809b", 4)
local comb = each(3, function(i) return circle(i * 15 - 34, -40 - i % 2 * -5, 12, "#f43b47") end)
local duck = creatures.bird { body = "#b08a6a", head = "#2e9e55", belly = "#8a5a44", beak = "yellow", bill = "flat" }

page { number = 2, title = "Singing birds", script = "bird", cover = "toucan",
  backdrop = {
    S.sky("#4fb8ff", "#dff5ff", 600), S.cloud(-60, 400, 170), S.cloud(1330, 400, 190), S.cloud(1440, 150, 150),
    S.hills(540), S.bush(1420, 610, 190, nil, "white"), S.fence(-160, 300, 620),
    bough("M660 300Q540 322 440 312T270 304", 24, 262, 304), bough("M700 290Q820 314 920 304T1100 296", 24, 1108, 296),
    bough("M660 480Q520 506 400 496T150 488", 28, 142, 488), bough("M700 474Q820 498 920 488T1150 480", 28, 1158, 480),
    S.shadow(683, 662, 330),
    path("M580 664Q640 620 636 420Q634 200 560 60H650L684 140 720 60H806Q734 200 732 420Q728 620 790 664Q683 684 580 664Z",
      horizontal("#85522e", "#ad7442", "#85522e")),
    stroke("M668 600Q660 560 666 520M704 580V540M690 250V206", "#7a4a2c", 4), birdHouse(684, 390),
    blossomCrown("#f48fbd", 0, 15), blossomCrown("#ffb3d6", 34, 13), blossomCrown("#ffd0e6", 100, 11),
    S.scatter(26, { 200, -70, 966, 130 }, function(x, y, _, dice) return S.blossom(x, y, dice(20, 32), "white") end),
    S.pond(1090, 646, 340), reeds(1264, 650, 96), S.grass(40, { S.left, 690, S.width, 200 }),
    S.flowers(5, { 20, 650, 230, 30 }), S.flowers(16, { -160, 750, 1690, 130 }),
  },
  things = {
    { "gull", at = { 120, 220 }, size = 150, flip = true, sound = cry("birds/seagull", 1.9),
      draw = creatures.bird { body = "white", wing = "#8494b4", belly = "white", beak = "yellow", bill = "long",
        flying = true } },
    { "bluebird", at = { 450, 230 }, size = 150, flip = true, sound = thrice(scratch "Animal/Bird.wav", 0.12),
      draw = creatures.bird { body = "blue", belly = "#ffc58a" } },
    { "cuckoo", at = { 930, 218 }, size = 160, sound = cry "birds/cuckoo",
      draw = creatures.bird { body = "#8f9ab8", belly = "white", beak = "yellow", marks = bars } },
    { "lark", at = { 1250, 250 }, size = 140, sound = cry "birds/lark",
      draw = creatures.bird { body = "#d29a5c", belly = "cream", flying = true,
        crest = path("M-10-34L16-58 14-42 32-48 22-28Z", "#a9713f", pen("#a9713f", 4)) } },
    { "crow", at = { 250, 400 }, size = 170, flip = true, sound = cry("birds/crow", 1.9),
      draw = creatures.bird { body = "#4a4a66", beak = "#8a8fa6", bill = "long" } },
    { "blackbird", at = { 510, 420 }, size = 140, sound = cry("birds/blackbird", 1.9),
      draw = creatures.bird { body = "#3d3347", beak = "#ffb92e" } },
    { "toucan", at = { 1010, 392 }, size = 176, sound = cry("birds/tucan", 1.9),
      draw = creatures.bird { body = "#33304d", head = "#ffe45c", belly = "#ffe45c", beak = "#ff7a2e",
        bill = "huge" } },
    { "hen", foot = { 420, 680 }, size = 160, flip = true, sound = cry "birds/hen",
      draw = creatures.bird { body = "#e58a45", belly = "#f7b877", beak = "yellow",
        crest = { comb, ellipse(-32, 28, 8, 13, "#f43b47") } } },
    { "duck", at = { 1080, 614 }, size = 160, draw = function(raised) return creatures.wading(duck(raised), 50) end },
  },
}

local ice = { "M-200 318H400L436 336 410 372 330 440 250 410 150 500 40 430-60 470-200 420Z" }

page { number = 3, title = "In the sea", script = "common", cover = "dolphin",
  backdrop = {
    S.sky("#6cc4ff", "#e6f8ff", 330),
    path("M1130 340L1210 236 1250 270 1310 196 1440 340Z", "#f4fbff"),
    path("M1310 196L1440 340H1330L1296 262Z", "#cfe8fa"),
    path("M-190 330L-90 170-20 240 30 206 130 330Z", "#f4fbff"), path("M-90 170L-20 240 10 330H-70Z", "#cfe8fa"),
    clipped(path(S.rolling(338, 7, 170)), {
      S.band(320, S.bottom, vertical("#52d3f0", "#1c66c4")), place(0, 440, S.sunbeams()),
      path(S.rolling(590, 44, 760, 1.2), "#1560b8", { opacity = 0.3 }),
    }),
    path(S.rolling(338, 7, 170), "none", pen("white", 6, { opacity = 0.8 })),
    path(ice, "#c9f0ff", { opacity = 0.55 }), path("M-200 312H396L432 332 420 352H-200Z", "#dff3ff", pen("#dff3ff", 8)),
    path("M-200 306H392L424 328H-200Z", "white", pen("white", 8)),
    S.seaweed(30, 700, 210, "#4fd36f"), S.seaweed(-90, 700, 260), S.seaweed(1340, 690, 270), S.seaweed(1460, 690, 220),
    S.sand(662), S.coral(130, 690, 130), S.rock(20, 720, 170, "#8f8fd0"), S.coral(1260, 690, 130, "orange"),
    S.rock(1370, 724, 190, "#8f8fd0"), S.seaweed(700, 690, 100, "#4fd36f"), S.coral(770, 690, 70, "#c58bff"),
    S.stand("spiral-shell", 1000, 790, 64), S.stand("oyster", 400, 820, 70),
    each({ { 450, 470, 24 }, { 470, 420, 16 }, { 880, 520, 20 }, { 1300, 420, 26 }, { 1276, 384, 15 } },
      function(bubble) return S.bubble(table.unpack(bubble)) end),
  },
  things = {
    { "penguin", foot = { 110, 322 }, size = 170, flip = true, sound = cry "birds/penguin" },
    { "seal", foot = { 300, 326 }, size = 176, draw = outlined("#8fb0c8", 2.5, icon("seal", 0, 0, 200)) },
    { "dolphin", at = { 620, 230 }, size = 190, floats = true },
    { "whale", at = { 990, 296 }, size = 290, floats = true, icon = "spouting-whale" },
    { "orca", at = { 650, 480 }, size = 230, floats = true },
    { "fish", at = { 290, 560 }, size = 140, floats = true, icon = "tropical-fish", flip = true },
    { "octopus", at = { 1130, 560 }, size = 180, floats = true },
    { "crab", foot = { 900, 684 }, size = 124 },
  },
}

local function firefly(x, y)
  return circle(x, y, 20, radial({ "#fff59a", 0.8 }, { "#fff59a", 0 })) .. circle(x, y, 3.5, "#fffbd0")
end

page { number = 6, title = "The woods at night", script = "common", cover = "owl",
  backdrop = {
    S.sky("#1b1c5c", "#6a5fc4", 470), S.stars(70, 360),
    circle(700, 215, 230, radial({ "#fff6c2", 0.45 }, { "#fff6c2", 0 })),
    circle(700, 215, 128, "#fff6cf"),
    each({ { 630, 160, 20 }, { 780, 180, 14 }, { 786, 256, 22 } },
      function(c) return circle(c[1], c[2], c[3], "#f3e4a8") end),
    S.scatter(22, { S.left, 460, S.width, 20 },
      function(x, y, _, dice) return S.pine(x, y + 24, dice(130, 200), "#3a4a9c") end),
    S.hill(452, "#2f7590", 14, 1),
    path("M520 470Q560 370 620 352H790Q850 380 890 470Q700 496 520 470Z", "#6c6fae"),
    ellipse(705, 354, 88, 12, "#9598d0"),
    stroke("M600 420L630 396M800 430L780 400", "#595c9a", 5),
    S.pine(1290, 520, 400, "#1f7a78"), S.pine(1450, 560, 440, "#1a6a70"), S.hill(560, "#2f8c80", 16, 3),
    stroke("M80 330Q200 326 350 306", "#5c3d3d", 24),
    path("M-10 620Q40 540 30 300Q26 120-20-130H130Q110 200 120 400Q120 560 170 620Q80 640-10 620Z",
      horizontal("#4a3038", "#74504a")),
    ellipse(76, 450, 24, 36, "#2c1c2e"), S.leaf(348, 306, 54, 60, "#2f9c78"), S.leaf(340, 308, 44, 130, "#268a70"),
    S.scatter(9, { S.left, -60, 560, 130 }, function(x, y, i, dice)
      return circle(x, y - x / 8, dice(80, 110), i % 2 == 0 and "#1a6a70" or "#1f7a78")
    end),
    S.grass(50, { S.left, 560, S.width, 330 }, "#16606a"),
    ellipse(740, 646, 190, 46, "#246f74"), ellipse(740, 644, 176, 38, vertical("#4f7fd6", "#86b0f0")),
    ellipse(720, 654, 78, 16, "#49b36a"), icon("lotus", 850, 630, 56), reeds(566, 650, 90),
    S.stand("mushroom", 70, 680, 76), S.stand("mushroom", 130, 690, 48), S.rock(1240, 690, 170, "#6c6fae"),
    S.bush(1430, 760, 220, "#1f7a78"), S.bush(-70, 800, 220, "#1f7a78"), S.stand("mushroom", 960, 800, 60),
    S.scatter(14, { 160, 380, 1100, 220 }, firefly),
  },
  things = {
    { "owl", at = { 240, 236 }, size = 164 },
    { "wolf", foot = { 700, 358 }, size = 196, draw = creatures.wolf,
      sound = scratch { "Animal/WolfHowl.wav", seconds = 3.2 } },
    { "deer", foot = { 420, 550 }, size = 210, flip = true, sound = cry "mammals/deer/deer" },
    { "bear", foot = { 1080, 540 }, size = 240, draw = creatures.bear, sound = cry "mammals/bears/bear" },
    { "fox", foot = { 260, 678 }, size = 176, draw = creatures.fox, sound = cry "mammals/dogs/fox" },
    { "frog", foot = { 720, 660 }, size = 136, draw = creatures.frog },
    { "mouse", foot = { 1010, 680 }, size = 116, sound = cry "mammals/rodents/mouse" },
    { "cricket", at = { 1240, 566 }, size = 120, sound = scratch { "Animal/Crickets.wav", seconds = 2 },
      draw = outlined("#d9f5c0", 2.5, icon("cricket", 0, 0, 200)) },
  },
}
