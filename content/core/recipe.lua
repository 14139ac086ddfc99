-- The loading screen: a little train that takes the band to the next activity.

local railY = 520

backdrop { name = "loading/backdrop", svg = {
  scenery.sky(), scenery.rainbow(800, 470, 400, 0.85), scenery.mountains(420, 150), scenery.hills(420),
  scenery.tree(70, 490, 230, { fruit = "red" }), scenery.pine(1230, 480, 200), scenery.pine(1330, 495, 260),
  scenery.bush(250, 490, 120, nil, "pink"), scenery.bush(1120, 492, 110, nil, "yellow"),
  rect(scenery.left, railY + 6, scenery.width, 34, "#e8d5ae"),
  each(36, function(i) return rect(scenery.left + i * 48 - 40, railY + 6, 28, 22, palette.wood, { rx = 5 }) end),
  rect(scenery.left, railY, scenery.width, 10, "#7d7694"),
  rect(scenery.left, railY, scenery.width, 3, "#c9c4d8"),
  scenery.grass(26, { -171, 590, 1708, 290 }),
  scenery.flowers(7, { -171, 610, 420, 260 }), scenery.flowers(7, { 1120, 610, 420, 260 }),
} }

picture { name = "loading/engine", size = { 230, 210 }, origin = { 115, 210 }, svg = {
  stroke("M4 182 H60", "ink", 8),
  path("M196 150 L228 196 H186 Z", "yellow", pen("#ffffff", 5)),
  path("M152 80 L142 30 H194 L184 80 Z", "purple", pen("#ffffff", 5)),
  rect(136, 18, 64, 20, "yellow", { rx = 10, stroke = "#ffffff", stroke_width = 5 }),
  circle(210, 112, 15, "yellow", pen("#ffffff", 5)),
  slab(84, 70, 128, 112, "blue", { radius = 34 }),
  slab(10, 26, 108, 156, "red", { radius = 22 }),
  rect(28, 46, 72, 62, "cream", { rx = 14 }),
  icon("bear", 64, 79, 60),
  rect(3, 12, 122, 24, "yellow", { rx = 12, stroke = "#ffffff", stroke_width = 5 }),
} }

local band = {
  { "monkey-face", "drum", "orange" },
  { "panda", "guitar", "teal" },
  { "lion", "trumpet", "pink" },
}
for i, player in ipairs(band) do
  local face, instrument, colour = table.unpack(player)
  picture { name = "loading/player" .. i, icon = face, size = 104 }
  picture { name = "loading/wagon" .. i, size = { 196, 104 }, origin = { 98, 104 }, svg = {
    stroke("M5 76 H191", "ink", 8),
    slab(16, 2, 164, 94, colour, { radius = 22 }),
    circle(98, 43, 33, "cream"), icon(instrument, 98, 43, 54),
  } }
end

picture { name = "loading/wheel", size = 56, svg = {
  circle(28, 28, 25, "ink", pen("#ffffff", 4)), circle(28, 28, 16, "cream"),
  stroke("M28 12 V44 M12 28 H44", "ink", 4), circle(28, 28, 6, "red"),
} }
