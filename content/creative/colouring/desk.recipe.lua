-- The desk that a colouring page lies on, and the tools round it.

pack "Pack_ColorPage"

local function plank(i)
  local y = -129 + (i - 1) * 114
  local knot = (i * 610) % 1500 - 100
  return {
    rect(-171, y, 1708, 114, i % 2 == 0 and "#ffdfae" or "#fbd6a0"), rect(-171, y, 1708, 4, "#ebb877"),
    stroke({ "M-171", y + 40, "q300-16 600 0t600 0 600 0M-171", y + 82, "q220 12 440 0t440 0 440 0 440 0" }, "#f3c78c",
      2.5),
    ellipse(knot, y + 60, 30, 9, "none", pen("#efbf82", 3)),
  }
end

local function splash(x, y, colour, angle)
  local blot = "M0-26C14-44 30-30 24-14C48-16 50 8 28 10C40 34 14 44 6 26"
    .. "C-8 46-32 32-22 14C-48 12-44-16-22-12C-32-34-8-42 0-26Z"
  return place(x, y, { path(blot, colour), circle(50, -28, 7, colour), circle(-44, 38, 5, colour),
    ellipse(-6, -10, 8, 4, "white", { opacity = 0.45 }) }, { rotate = angle })
end

local function crayon(x, y, colour, angle)
  return place(x, y, {
    rect(-70, -9, 150, 28, "ink", { rx = 8, opacity = 0.12 }), path("M-72-14L-104-4V4L-72 14Z", colour, pen(colour, 3)),
    rect(-72, -15, 152, 30, colour, { rx = 5 }), rect(-52, -15, 112, 30, lighter(colour, 0.45)),
    ellipse(4, 0, 30, 9, colour), stroke("M-42-13V13M50-13V13", darker(colour), 4),
  }, { rotate = angle })
end

local function tape(x, y, colour, angle)
  return place(x, y, { rect(-46, -13, 92, 26, lighter(colour, 0.35), { rx = 3 }),
    each(5, function(i) return circle(i * 18 - 54, i % 2 * 10 - 5, 3.5, "white") end) }, { rotate = angle })
end

-- The crayons and splashes lie beyond the canvas, for tall windows.
backdrop { name = "colouring/desk", svg = {
  each(9, plank),
  splash(230, -72, "pink", 20), splash(880, -76, "teal", 100), splash(330, 730, "yellow", 60),
  splash(1090, 734, "blue", 200),
  crayon(460, -58, "blue", -8), crayon(1180, -62, "red", 170), crayon(700, 734, "green", 5),
  crayon(110, 744, "purple", 190),
  blurred(6, rect(171, 38, 1028, 634, "#8a4b1c", { rx = 16, opacity = 0.35 })),
  rect(169, 30, 1028, 638, "white", { rx = 18 }),
  tape(480, 24, "pink", -3), tape(886, 24, "teal", 3),
} }

picture { name = "colouring/ground", size = { 990, 600 }, scale = 0.1, svg = rect(0, 0, 990, 600, "white") }

-- A pencil points left and runs off the screen. Its body is tinted; the border adds the wood and the shading.
local pencilView = { -54, -40, 184, 80 }
local barrel = "M-40 0L22-29H140V29H22Z"
local function pencil(name, body) picture { name = name, view = pencilView, origin = { 0, 0 }, scale = 2,
  svg = body } end
local finish = {
  path("M-7-15L22-29Q36-19 24-10Q38 0 24 10Q36 19 22 29L-7 15Q0 0-7-15Z", "#ffe6bd"),
  path("M22-29H140V-10H24Q36-19 22-29Z", "white", { opacity = 0.3 }),
  path("M22 29H140V10H24Q36 19 22 29Z", "ink", { opacity = 0.18 }),
  stroke("M46-20H120", "white", 4, { opacity = 0.55 }),
  stroke(barrel, "ink", 4),
}
pencil("colouring/pencil", path(barrel, "white"))
pencil("colouring/pencil_border", finish)
pencil("colouring/pencil_chosen", {
  stroke("M140-34H21L-46-4V4L21 34H140", "white", 7), finish,
  path(starPath(78, 1, 17, 8.5), "white", pen("ink", 3)),
})

-- The case is open to the right. Its rim lies over the pencils, which scroll away beneath it.
local caseView = { -96, -284, 182, 574 }
local function case(name, body) picture { name = name, view = caseView, origin = { 0, 0 }, svg = body } end
case("colouring/pencil_case", {
  rect(-84, -266, 240, 546, "ink", { rx = 34, opacity = 0.16 }),
  rect(-82, -266, 240, 532, horizontal("#c8ece6", "#e6faf6", "#e6faf6"), { rx = 30 }),
})
case("colouring/pencil_case_rim", {
  rect(-83, -268, 240, 536, "none", pen("white", 18, { rx = 30 })),
  rect(-83, -268, 240, 536, "none", pen("teal", 10, { rx = 30 })),
})

local function tool(name, body) picture { name = name, view = { -64, -64, 128, 128 }, svg = body } end
tool("colouring/eraser", place(0, 0, {
  rect(-60, -30, 120, 60, "pink", { rx = 16 }), path("M-12-30H44Q60-30 60-14V14Q60 30 44 30H-12Z", "white"),
  rect(-60, 12, 120, 18, "ink", { rx = 9, opacity = 0.12 }), stroke("M8-14H42M8 0H30", "#b9d9ff", 7),
  rect(-60, -30, 120, 60, "none", pen("ink", 6, { rx = 16 })), stroke("M-12-30V30", "ink", 6),
}, { rotate = -38, scale = 0.96 }))
tool("colouring/brush", {
  icon("paintbrush", -6, -14, 104),
  each({ { -14, 7 }, { 10, 11 }, { 43, 16 } },
    function(dab) return circle(dab[1], 58 - dab[2], dab[2], "white", pen("ink", 4)) end),
})

picture { name = "colouring/halo", size = 132, svg = {
  blurred(4, rect(9, 8, 114, 116, "orange", { rx = 36 })), rect(8, 7, 116, 118, "yellow", { rx = 38 }),
} }
picture { name = "colouring/dab_well", size = 80, svg = circle(40, 40, 38, "#e4dcf2") }
