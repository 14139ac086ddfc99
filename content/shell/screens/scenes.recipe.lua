-- The places and the sounds of the start-up screens and the menus.

local S = scenery

local function woodland(y, colour)
  return S.scatter(17, { S.left, y, S.width, 26 }, function(x, foot, i, dice)
    return i % 3 == 0 and S.tree(x, foot, dice(130, 180), { leaves = lighter(colour, 0.1) }) or S.pine(x, foot, dice(130, 200), colour)
  end)
end

backdrop { name = "screens/dawn", svg = {
  S.band(S.top, S.bottom, vertical("#7f8cff", { "#c9a6ff", at = 0.25 }, { "#ffc6d9", at = 0.45 }, { "#fff0b8", at = 0.6 })),
  S.stars(34, 170), ellipse(683, 400, 520, 380, radial({ "#fffbe0", 0.95 }, { "#fffbe0", 0 })),
  S.mountains(500, 210, "#c3b2f0"), S.hill(490, "#a9dfb0", 14, 1), woodland(500, "#6cc7a0"),
  path("M-180 640Q300 600 470 470Q683 370 896 470Q1066 600 1546 640V910H-180Z", vertical("#a3e683", "#6cca66"), pen("#c2f2a0", 5)),
  S.hill(715, "#62c262", 12, 2), S.tree(10, 700, 470, { leaves = "#4dbb6a", fruit = "yellow" }), S.tree(1360, 700, 470, { leaves = "#4dbb6a", fruit = "pink" }),
  S.grass(26, { -171, 660, 1708, 230 }), S.bush(130, 750, 190, nil, "pink"), S.bush(1240, 752, 190, nil, "white"),
  S.stand("mushroom", 262, 764, 70), S.flowers(13, { -171, 800, 1708, 90 }),
} }

backdrop { name = "screens/glade", svg = {
  S.sky(), silhouette("white", S.rainbow(683, 620, 560, 0.75)), S.rainbow(683, 620, 560, 0.5),
  S.mountains(480, 170), S.hill(470, "#b7e89f", 14, 1), woodland(478, "#62c58a"),
  S.hill(530, "#93de7c", 12, 3), S.hill(620, "#72cf68", 14, 5), ellipse(683, 640, 520, 74, "#c4f09a", { opacity = 0.55 }),
  S.tree(-10, 640, 540, { fruit = "red" }), S.tree(1390, 640, 540, { fruit = "orange" }),
  S.grass(28, { -171, 560, 1708, 330 }), S.bush(60, 690, 190, nil, "pink"), S.bush(1310, 694, 190, nil, "white"),
  S.stand("mushroom", 186, 700, 64), S.flowers(18, { -171, 716, 1708, 170 }),
} }

picture { name = "screens/balloon", view = { -90, -100, 180, 250 }, svg = {
  stroke("M-26 84L-19 120M26 84L19 120", "#8a5230", 3), icon("rabbit-face", 0, 104, 46),
  clipped(path "M-28 84C-50 54-84 30-84-14A84 82 0 0 1 84-14C84 30 50 54 28 84Z", {
    each({ { 90, "red" }, { 60, "cream" }, { 38, "orange" }, { 14, "cream" } }, function(gore) return ellipse(0, -4, gore[1], 104, gore[2]) end),
    rect(-50, 72, 100, 14, "purple"), ellipse(-44, -52, 12, 24, "white", { opacity = 0.35, transform = "rotate(35 -44 -52)" }),
  }),
  path("M-24 120H24L19 146H-19Z", "wood", pen("wood", 4)), rect(-28, 116, 56, 9, "#9a6238", { rx = 4 }),
} }
picture { name = "screens/globe", icon = "globe-showing-europe-africa", size = 110 }
picture { name = "screens/tray", size = 120, border = 52, svg = rect(3, 3, 114, 114, "white", pen("white", 5, { rx = 44, fill_opacity = 0.5 })) }
picture { name = "screens/bubble", view = { -110, -110, 220, 220 }, svg = circle(0, 0, 104, "white", pen("white", 6, { fill_opacity = 0.7 })) }

-- Lies over the thumbnail of a picture whose differences are still to be found.
picture { name = "screens/cover", size = { 240, 170 }, svg = {
  rect(0, 0, 240, 170, "ink", { rx = 20, opacity = 0.1 }), outlined("white", 3, icon("magnifying-glass-tilted-left", 202, 132, 60)),
} }

-- The main screen's buttons, which are too large for the kit's pictures.
for _, colour in ipairs { "red", "orange" } do
  picture { name = "screens/round/" .. colour, size = 300, svg = {
    blurred(3, circle(150, 155, 138, "ink", { opacity = 0.3 })), circle(150, 146, 142, "white"), circle(150, 146, 131, darker(colour)),
    clipped(circle(150, 146, 131), circle(150, 130, 131, vertical(lighter(colour, 0.16), colour))), ellipse(150, 62, 76, 34, "white", { opacity = 0.25 }),
  } }
end
local arrow = "M-34-50L54 0-34 50Z"
picture { name = "screens/play", view = { -75, -75, 150, 150 }, svg = { place(0, 6, path(arrow, darker "red", pen(darker "red", 26))), path(arrow, "white", pen("white", 26)) } }

-- Its first half lasts as long as the boot screen. It then plays on until the main screen.
sound { name = "music/boot", tune { tempo = 120, bar = 4, loop = true,
  { [[C5:1/2 D5:1/2 E5:1/2 G5:1/2 A5:1/2 C6:1.5 | A5 G5 E5 G5 | F5:1/2 A5:1/2 G5:1/2 E5:1/2 D5 G5 | C6:3 r |
      A5:1/2 C6:1/2 A5 F5 A5 | G5:1/2 C6:1/2 G5 E5 G5 | F5 E5 D5:1/2 E5:1/2 G5 | C5:3 r |]], program = 10 },
  { "r:4 | r:4 | r:4 | r C6:1/4 E6:1/4 G6:1/4 C7:2.25 |", program = 9, times = 2, volume = 70, pan = 0.3 },
  { [[C3 G3 E4 G3 | F3 A3 C3 G3 | F3 A3 G3 B3 | C3+G3+E4:3 r |
      F3 A3 C4 A3 | C3 G3 E4 G3 | F3 A3 G3 B3 | C3+G3+E4:3 r |]], program = 46, volume = 85, pan = -0.3 },
} }

-- The two jingles come back every few seconds over the music, so they are short, soft and pentatonic.
sound { name = "screens/triumph", gain = -10, tune { "G5 C6 E6 G6:3", program = 9, tempo = 520 } }
sound { name = "screens/strings", gain = -10, tune { "C4 D4 E4 G4 A4 C5 D5 E5:4", program = 46, tempo = 900, seconds = 1.6, fade = 0.8 } }
sound { name = "screens/title", speech "Welcome to Chime wood!" }
