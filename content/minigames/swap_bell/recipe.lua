-- A picnic in a blossom garden, the bells on its blanket and the things that hide under them.

pack "MiniGame_Pack_2"

local S = scenery

local function blanket()
  local columns, rows = 14, 6
  local function corner(column, row)
    local depth = row / rows * (0.75 + 0.25 * row / rows)
    return ("%.1f %.1f"):format(683 + (column / columns - 0.5) * (860 + 260 * depth), 446 + 228 * depth)
  end
  local function patch(left, far, right, near)
    return { "M", corner(left, far), corner(right, far), corner(right, near), corner(left, near), "Z" }
  end
  local whole = patch(0, 0, columns, rows)
  return {
    place(0, 9, path(whole, "#3f9e4d", pen("#3f9e4d", 30))), path(whole, "#fffaf2", pen("#ff6f8b", 26)),
    path(whole, "#fffaf2"),
    each(columns // 2, function(i) return path(patch(2 * i - 1.5, 0, 2 * i - 0.5, rows), "#ff6f8b", { opacity = 0.3 }) end),
    each(rows // 2, function(i) return path(patch(0, 2 * i - 1.5, columns, 2 * i - 0.5), "#ff6f8b", { opacity = 0.3 }) end),
    path(patch(-0.08, -0.22, columns + 0.08, rows + 0.14), "none", pen("white", 3, { stroke_dasharray = "9 11" })),
  }
end

backdrop { name = "bells/backdrop", svg = {
  S.sky("#58b4ff", "#e2f4ff", 370), S.mountains(350, 150, "#b9c4f5"), S.hill(335, "#c4ecab", 22, 2.2),
  each({ 250, 330, 1040, 1125 }, function(x, i) return S.tree(x, 366, 70 + i % 2 * 26, { leaves = "#9fdc8a" }) end),
  S.hill(385, "#9ce183", 8, 0.4), S.fence(-160, 1530, 404, "white"),
  each({ -110, 235, 535, 835, 1135, 1480 }, function(x, i) return S.bush(x, 416, 112, nil, i % 2 == 0 and "pink" or "white") end),
  S.hill(440, "#7bd46c", 6, 1.4), S.grass(60, { S.left, 460, S.width, 430 }), blanket(),
  S.stand("basket", 1290, 668, 120), S.stand("tulip", 40, 660, 80), S.stand("mushroom", 84, 676, 50),
  S.flowers(4, { -160, 600, 150, 110 }), S.flowers(4, { 1380, 600, 150, 110 }), S.flowers(18, { -160, 750, 1690, 130 }),
} }

picture { name = "bells/tree", view = { -190, -430, 380, 445 }, origin = { 0, 0 }, svg = {
  path("M-34 0Q-14-60-18-150L-70-230-52-240-4-184 44-250 62-238 18-150Q14-60 36 0Q0 12-34 0Z", horizontal("#a9713f", "#7f4d2b")),
  each({ { "#ee7fb4", 0, 1 }, { "#ffa9d0", -12, 0.88 } }, function(layer)
    return each({ { 0, -335, 88 }, { -96, -275, 82 }, { 96, -278, 82 }, { -50, -232, 58 }, { 52, -234, 58 }, { 0, -270, 70 } },
      function(blob) return circle(blob[1] + layer[2] / 3, blob[2] + layer[2], blob[3] * layer[3], layer[1]) end)
  end),
  each({ { -120, -290 }, { -60, -330 }, { 6, -380 }, { 50, -325 }, { 118, -300 }, { 78, -245 }, { -4, -280 }, { -72, -240 } },
    function(at, i) return S.blossom(at[1], at[2], 26 + i % 3 * 6, "white") end),
} }

-- Around the point that the game moves. The skirt is wide and low enough to hide any of the things.
local function bell(ringing)
  local body = path "M0-122C-52-122-72-82-74-30C-76 20-84 46-108 70Q0 104 108 70C84 46 76 20 74-30C72-82 52-122 0-122Z"
  local bow = path("M0-124C-20-158-58-156-54-128C-52-106-20-108 0-124Z", "red", pen(darker("red", 0.2), 3))
  return {
    circle(0, -140, 17, "none", pen("#e79a17", 9)),
    ringing and circle(ringing * 52, 98, 19, vertical("#b9710f", "#e79a17")),
    clipped(body, {
      rect(-110, -124, 220, 230, horizontal("#f7b21f", { "#ffe873", at = 0.33 }, { "#ffd23f", at = 0.62 }, "#e8960f")),
      stroke("M-90 30Q0 58 90 30", "#e8960f", 5, { opacity = 0.6 }),
      stroke("M-52-44Q-50-86-24-100", "white", 10, { opacity = 0.7 }),
    }),
    stroke("M-104 72Q0 104 104 72", "#dc8a0c", 26), stroke("M-104 68Q0 100 104 68", "#ffdb4f", 18),
    stroke("M-92 68Q-64 77-36 79", "white", 5, { opacity = 0.7 }),
    each({ -1, 1 }, function(side)
      return {
        ringing and stroke({ "M", side * 26 - 10, -26, "q10-16 20 0" }, "ink", 6)
          or ellipse(side * 26, -30, 8, 11, "ink") .. circle(side * 26 + 2.5, -35, 3.2, "white"),
        ellipse(side * 48, -6, 13, 9, "#ff8f6b", { opacity = 0.7 }),
      }
    end),
    ringing and path("M-19-6H19Q17 22 0 22T-19-6Z", "ink", pen("ink", 3)) .. ellipse(0, 15, 10, 6, "red")
      or stroke("M-16-4Q0 14 16-4", "ink", 5.5),
    bow, place(0, 0, bow, { flip = true }), circle(0, -124, 12, lighter("red", 0.15), pen(darker("red", 0.2), 3)),
  }
end

local frame = { view = { -200, -190, 400, 330 }, origin = { 0, 0 }, trim = true }
picture(with(frame, { name = "bells/bell", svg = bell() }))

-- The last frame stands straight, since the bell comes down in it.
for i, angle in ipairs { 13, -13, 8, 0 } do
  local chime = stroke("M112-70q16 26 12 58M136-86q24 38 17 84", "white", 7)
  picture(with(frame, { name = "bells/ring" .. i, svg = {
    place(0, -90, place(0, 90, bell(angle / -13)), { rotate = angle }),
    place(0, 0, chime, { flip = angle > 0 }), angle == 0 and place(0, 0, chime, { flip = true }),
  } }))
end

local things = {
  "red-apple", "strawberry", "cupcake", "doughnut", "soft-ice-cream", "watermelon", "cherries", "cookie", "lollipop",
  "teddy-bear", "soccer-ball", "wrapped-gift", "rocket", "automobile", "drum", "crown", "gem-stone", "lady-beetle",
  "front-facing-baby-chick", "rabbit-face", "honeybee", "snail", "mouse-face",
}
for i, thing in ipairs(things) do
  picture { name = "bells/thing" .. i, size = 120, svg = outlined("white", 4, icon(thing, 60, 60, 108)) }
end

local glockenspiel, marimba, tubularBells = 9, 12, 14
sound { name = "bells/start", together {
  tune { "G5 E5 G5 C6:3", program = glockenspiel, tempo = 420, seconds = 1.6, gain = -3 },
  speech { "Watch closely!", at = 0.6 },
} }
-- A stroke for each ringing frame.
sound { name = "bells/right", tune {
  tempo = 200, seconds = 2.4,
  { "G4:5/3 C5 E5 G5 C6:2", program = tubularBells }, { "G5:5/3 C5 E5 G5 C6:2", program = glockenspiel, volume = 80 },
} }
sound { name = "bells/wrong", sequence {
  tune { "G4 E4 C4:2", program = marimba, tempo = 320, seconds = 0.7, gain = -3 }, speech "Not here!",
} }
