-- A vegetable garden full of burrows, and the four ticklish animals that live in them.

pack "MiniGame_Pack_3"

local S = scenery
local soil = "#a8703f"

local function carrot(x, y, size)
  return place(x, y, {
    ellipse(0, 0, 26, 8, darker(soil, 0.1)), S.plant(0, -14, 44, 0, "#4dbb55"),
    path("M-14 2Q-17-18 0-18T14 2Q0 6-14 2Z", "#ff8a33"),
  }, { scale = size / 60 })
end

local function cabbage(x, y, size)
  return place(x, y, {
    S.shadow(0, 0, 90), each({ -1, 1 }, function(side) return ellipse(side * 22, -20, 24, 21, "#48b06a") end),
    circle(0, -28, 27, "#b5ea8f"), stroke("M-4-54Q14-34 2-4M-22-40Q-6-30 4-22", "#7fcb6f", 3.5),
  }, { scale = size / 90 })
end

backdrop { name = "burrows/backdrop", svg = {
  S.sky("#62c0ff", "#e3f6ff", 260), S.cloud(250, 146, 110), S.cloud(850, 140, 130), S.cloud(1130, -50, 170),
  S.hill(222, "#c6ecab", 16, 2),
  S.scatter(13, { S.left, 262, S.width, 6 }, function(x, y, _, dice) return S.bush(x, y, dice(120, 170),
    "#86d674") end),
  S.fence(-160, 1530, 278, "#ffe9c2"), S.hill(282, "#8fdc74", 4, 1),
  path(S.rolling(478, 8, 900, 1), "#7cd36a"), path(S.rolling(700, 8, 800, 3), "#6cc962"),
  S.grass(80, { S.left, 300, S.width, 590 }),
  S.tree(-100, 330, 330, { fruit = "red" }), S.tree(1470, 330, 320, { fruit = "orange" }),
  S.stand("sunflower", 44, 330, 170), S.stand("sunflower", 140, 316, 130), S.stand("sunflower", 1322, 330, 170),
  S.stand("basket", 1216, 350, 92), cabbage(70, 420, 86), cabbage(166, 396, 72), cabbage(1290, 430, 86),
  cabbage(1190, 420, 66),
  carrot(528, 350, 54), carrot(838, 350, 54), carrot(373, 580, 62), carrot(683, 580, 62), carrot(993, 580, 62),
  carrot(44, 600, 68), carrot(1322, 600, 68), cabbage(-90, 560, 100), cabbage(1456, 560, 100),
  each(12, function(i) return (i % 2 == 0 and cabbage or carrot)(i * 140 - 230, 810, 90) end),
} }

-- Shown at the win: the whole garden bursts into flower.
picture { name = "burrows/in_bloom", view = { -171, 440, 1708, 457 }, origin = { 683, 384 }, scale = 1, svg = {
  S.scatter(20, { S.left, 700, S.width, 40 }, function(x, y, i, dice) return S.flower(x, y, dice(170, 230),
    bright(i * 3)) end),
  each(2, function(row)
    return each(9, function(i) return S.bush(i * 210 - 420 + row * 100, 660 + row * 125, 320, nil,
      bright(i + row * 2)) end)
  end),
} }

-- The animal is drawn between the two halves of its hole.
local holeView = { -140, -60, 280, 130 }
local function clods(list) return each(list, function(c) return ellipse(c[1], c[2], c[3], c[3] * 0.66,
  c[4] or lighter(soil, 0.22)) end) end

picture { name = "burrows/hole_back", view = holeView, origin = { 0, 0 }, svg = {
  ellipse(0, 26, 136, 40, "ink", { opacity = 0.13 }), ellipse(0, 2, 116, 44, vertical(lighter(soil, 0.22), soil)),
  clods { { -70, -30, 15 }, { -20, -40, 13 }, { 44, -37, 16 }, { 88, -22, 11 } },
  ellipse(0, 0, 88, 27, vertical("#5c3620", "#2b1626")),
} }
picture { name = "burrows/hole_front", view = holeView, origin = { 0, 0 }, svg = {
  path("M-116 0H-88A88 27 0 0 0 88 0H116Q134 20 122 34Q112 50 84 50"
    .. "Q60 64 28 58Q0 66-30 58Q-62 64-86 50Q-114 50-123 33Q-133 18-116 0Z",
    vertical(mix(soil, "white", 0.1), darker(soil, 0.12))),
  stroke("M-90 4A90 27 0 0 0 90 4", lighter(soil, 0.28), 5),
  clods { { -98, 28, 10 }, { -46, 44, 8 }, { 18, 46, 10 }, { 74, 38, 7 }, { 106, 22, 8 } },
} }

local function pair(body) return { body, place(0, 0, body, { flip = true }) } end

local function eyes(x, y, laughing)
  if laughing then return pair(stroke({ "M", x + 10, y - 8, "l-19 8l19 7" }, "ink", 5)) end
  return each({ -x, x }, function(side) return ellipse(side, y, 8.5, 11, "ink") .. circle(side + 2.5, y - 4, 3.4,
    "white") end)
end

local function mouth(y, laughing, teeth)
  local tooth = teeth and rect(-8, 3, 16, 12, "white", pen("ink", 1.5, { rx = 3 }))
  if not laughing then return place(0, y, { tooth, stroke("M-17-1Q-9 9 0 1Q9 9 17-1", "ink", 3.5) }) end
  return place(0, y, clipped(path "M-22-2Q0 4 22-2Q20 30 0 30T-22-2Z",
    { rect(-24, -4, 48, 36, "ink"), ellipse(0, 29, 14, 12, "#ff8fa0"), place(0, -4, tooth) }))
end

-- Each stands on 0, 0, with its face around y = -120.
local animals = {
  { fur = "#8d6a7e", belly = "#d9bfc9", paws = "#ffb3c4", teeth = true,
    front = { path("M-52-150A54 46 0 0 1 52-150Z", "yellow", pen("#e8a81c", 3)),
      rect(-64, -156, 128, 12, "#ffb92e", { rx = 6 }),
      circle(0, -172, 13, "white", pen("#e8a81c", 4)), ellipse(0, -108, 15, 11, "#ff7f9c"),
      circle(-4, -112, 3.5, "white") } },
  { fur = "#f7f3ff", belly = "#ffdfea", paws = "white", teeth = true,
    back = pair(place(26, -160, { ellipse(0, -24, 19, 42, "#f7f3ff", pen("#b9aed6", 3.5)),
      ellipse(0, -24, 9, 29, "#ffb3c4") },
      { rotate = 12 })),
    front = path("M-7-111H7L0-103Z", "#ff7f9c", pen("#ff7f9c", 5)) },
  { fur = "#ff8f3d", belly = "cream", paws = "#7a4a3c",
    back = pair { path("M14-168L58-208Q72-170 58-138Z", "#ff8f3d", pen("#c9631f", 3.5)),
      path("M34-168L54-188Q60-170 54-154Z", "#7a4a3c") },
    muzzle = path("M-62-122Q-30-106 0-114Q30-106 62-122Q60-76 0-70Q-60-76-62-122Z", "cream"),
    front = ellipse(0, -108, 10, 7.5, "ink") },
  { fur = "#5fd0c0", belly = "#f0fbc4", paws = "#3fb5a5", eyes = { 32, -170 },
    back = pair(circle(32, -168, 28, "#5fd0c0", pen(darker("#5fd0c0"), 3.5))),
    muzzle = pair(circle(32, -169, 19, "white")),
    front = pair(circle(7, -134, 2.6, "ink")), mouth = -116 },
}

local function animal(look, laughing)
  local edge = pen(darker(look.fur), 3.5)
  local paw = { ellipse(0, 0, 17, 14, look.paws, edge), stroke("M-5 4V12M5 4V12", darker(look.fur), 2.5) }
  local eyeX, eyeY = table.unpack(look.eyes or { 27, -127 })
  return {
    look.back, path("M-64 30V-108C-64-200 64-200 64-108V30Z", vertical(lighter(look.fur, 0.14), look.fur), edge),
    ellipse(0, -12, 42, 54, look.belly), look.muzzle, pair(ellipse(44, -103, 11, 8, "#ff6f91", { opacity = 0.5 })),
    eyes(eyeX, eyeY, laughing), mouth(look.mouth or -98, laughing, look.teeth), look.front,
    pair(laughing and place(68, -84, paw, { rotate = -140 }) or place(38, -50, paw, { rotate = 20 })),
  }
end

for kind, look in ipairs(animals) do
  for pose, laughing in pairs { idle = false, tickled = true } do
    picture { name = ("burrows/%s%d"):format(pose, kind), view = { -95, -232, 190, 266 }, origin = { 0, 0 },
      svg = animal(look, laughing) }
  end
  picture { name = "burrows/thumb" .. kind, view = { -66, -66, 132, 132 },
    svg = clipped(circle(0, 0, 64), place(0, 104, animal(look), { scale = 0.72 })) }
end

picture { name = "burrows/sign", view = { -90, -200, 180, 292 }, origin = { 0, 0 }, svg = {
  pair(stroke("M44-60V-200", "#b97b41", 6)), circle(0, 4, 82, "ink", { opacity = 0.2 }), circle(0, 0, 82, "white"),
  circle(0, 0, 77, vertical("yellow", "orange")), circle(0, 0, 64, radial("white", "#d6f1ff")),
} }

-- A squeaky giggle, on a note of its own for each hole.
for hole, pitch in ipairs { "C5", "D5", "E5", "G5", "A5", "C6", "D6" } do
  sound { name = "burrows/giggle" .. hole, family = "sfx", together {
    note { pitch, program = 12, seconds = 0.4 },
    synth { duration = 0.52, at = 0.05, gain = -3, wave = { 1, 0.4, 0.2 },
      pitch = function(t) return hertz(pitch) * (0.99 - 0.4 * t + 1.43 * (t % 0.13)) end,
      volume = function(t) return math.sin(math.pi * t / 0.13) ^ 2 * (1 - t) end },
  } }
end
