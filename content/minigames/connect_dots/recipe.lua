-- The numbered dots, and the places that the pictures share. Each place is pale in the middle, behind the silhouette.

pack "MiniGame_Pack_2"

local S = scenery

for name, colour in pairs { marker = "blue", marker_now = "orange", marker_done = "green" } do
  picture { name = "dots/" .. name, view = { -36, -36, 72, 76 }, origin = { 0, 0 }, scale = 2,
    svg = slab(-31, -31, 62, 62, colour, { radius = 31, rim = 4, lip = 4, gloss = false }) }
end

picture { name = "dots/leader", view = { -32, -32, 64, 64 },
  svg = outlined("white", 4, path(starPath(0, 0, 22, 12), "yellow", pen("yellow", 6))) }
picture { name = "dots/step", size = 20, svg = circle(10, 10, 7, "yellow", pen("white", 3)) }

local function clearing(colour) return ellipse(683, 360, 560, 430, radial({ colour, 0.6, at = 0.3 }, { colour, 0 })) end

backdrop { name = "dots/garden", svg = {
  S.sky("#7fd0ff", "#ecfbff", 560), S.cloud(250, 170, 130), S.cloud(1110, 230, 150), S.hill(540, "#d3f0b4", 22, 1),
  S.fence(-160, 1530, 600, "white"),
  S.hill(612, "#98e07f", 10, 3), S.grass(40, { S.left, 630, S.width, 250 }),
  S.tree(40, 650, 470, { fruit = "orange" }), S.tree(1350, 650, 430, { leaves = "#74cf4f", fruit = "red" }),
  S.bush(-90, 690, 220, nil, "yellow"), S.bush(1470, 690, 200, nil, "white"),
  S.flower(170, 690, 150, "purple"), S.flower(252, 676, 104, "red"), S.flower(1196, 690, 160, "pink"),
  S.stand("snail", 1100, 676, 72), S.stand("lady-beetle", 92, 684, 44), S.flowers(18, { -160, 750, 1690, 130 }),
} }

backdrop { name = "dots/lane", svg = {
  S.sky("#74c6ff", "#eaf8ff", 520), S.rainbow(190, 520, 300, 0.6), S.mountains(520, 150, "#c3d6f7"),
  S.hill(510, "#c6ecab", 20, 4), S.stand("house-with-garden", 1150, 530, 130), S.pine(1260, 540, 130),
  S.pine(250, 540, 100),
  S.hill(540, "#98e07f", 6, 2), S.pine(-80, 556, 330), S.tree(70, 556, 290), S.pine(1350, 556, 310),
  S.tree(1480, 556, 280),
  S.band(566, 668, "#fbeccb"), S.band(576, 658, vertical("#c7c3dc", "#b3aecd")),
  stroke({ "M", S.left, 620, "H", S.right }, "white", 7, { stroke_dasharray = "54 50" }),
  S.grass(30, { S.left, 720, S.width, 160 }), S.flowers(18, { -160, 760, 1690, 120 }),
} }

local function parasol(x, y)
  local canopy = path "M-110-150Q-90-226 0-228T110-150Q82-168 55-150Q27-168 0-150Q-27-168-55-150Q-82-168-110-150Z"
  return S.shadow(x, y, 190) .. place(x, y, {
    stroke("M0 0V-236", "#a9713f", 8),
    clipped(canopy, { rect(-112, -230, 224, 84, "red"),
      path("M0-228Q-50-200-55-146H0ZM0-228Q50-200 55-146H120V-230Z", "white") }),
  }, { rotate = -10 })
end

backdrop { name = "dots/beach", svg = {
  S.sky("#6cc8ff", "#e6faff", 470), S.sun(190, 232, 140), S.stand("desert-island", 250, 486, 120),
  S.water(476, "#4fcdf2"), path(S.rolling(632, 16, 900, 642), "white", { opacity = 0.7 }), S.sand(642),
  S.stand("palm-tree", 50, 700, 400, { flip = true }), S.stand("palm-tree", 1470, 720, 340),
  parasol(1236, 676), S.stand("crab", 240, 690, 76), S.stand("spiral-shell", 1080, 686, 50),
  S.stand("bucket", 420, 830, 80), S.stand("spiral-shell", 900, 820, 56),
} }

local function volcano(x, y)
  local cone = path "M-230 0Q-90-90-46-230Q0-216 46-230Q90-90 230 0Z"
  return place(x, y, {
    S.cloud(14, -268, 96),
    clipped(cone, {
      rect(-230, -232, 460, 232, horizontal("#c9aee6", "#a98fd6")),
      path("M-80-240V-176Q-56-140-40-180Q-24-120 0-176Q22-140 36-184Q56-150 80-176V-240Z", "#ff9d7a"),
    }),
  })
end

backdrop { name = "dots/valley", svg = {
  S.sky("#7fe0e6", "#f6fdd6", 520), volcano(1160, 560), S.hill(532, "#c6ecab", 18, 5), S.hill(584, "#98e07f", 8, 1),
  S.grass(44, { S.left, 610, S.width, 270 }), S.stand("palm-tree", 70, 640, 380, { flip = true }),
  S.rock(250, 660, 100), S.plant(-90, 720, 240, 10), S.plant(150, 700, 130), S.plant(1320, 710, 210, -12),
  S.plant(1480, 700, 240, -10), S.stand("nest-with-eggs", 1130, 668, 100), icon("hibiscus", 1290, 650, 70),
  S.flowers(14, { -160, 760, 1690, 120 }),
} }

backdrop { name = "dots/reef", svg = {
  S.underwater("#a5f0f5", "#3aa4e6"), clearing "#e2fcff",
  path(S.rolling(570, 40, 620, 2), "#3590d8", { opacity = 0.35 }),
  S.seaweed(-90, 700, 420), S.seaweed(70, 700, 470, "#4fd36f"), S.seaweed(1300, 700, 450),
  S.seaweed(1460, 700, 380, "#4fd36f"),
  S.sand(646), S.coral(196, 676, 190, "#c58bff"), S.rock(60, 704, 190, "#9a9ad8"), S.coral(1180, 676, 170),
  S.rock(1320, 706, 200, "#9a9ad8"), S.stand("crab", 1070, 684, 70), S.stand("oyster", 300, 686, 60),
  icon("jellyfish", 1170, 280, 100), S.coral(480, 860, 110, "orange"), S.stand("spiral-shell", 900, 830, 64),
} }

backdrop { name = "dots/night", svg = {
  S.sky("#4a3aa8", "#c9a0f0", 640), clearing "#e6d4ff", S.stars(80, 560),
  icon("ringed-planet", 170, 270, 170), icon("globe-showing-europe-africa", 1200, 300, 120),
  icon("comet", 1450, 160, 110),
  S.hill(626, "#b7a5ec", 22, 1), S.hill(668, "#ddd2fa", 14, 4),
  S.scatter(16, { S.left, 700, S.width, 180 }, function(x, y, _, dice)
    local r = dice(22, 48)
    return ellipse(x, y, r, r * 0.3, "#b7a5ec", pen("#efe9ff", 4))
  end),
  S.stand("telescope", 150, 676, 160, { flip = true }), S.stand("flying-saucer", 1220, 660, 150),
} }
