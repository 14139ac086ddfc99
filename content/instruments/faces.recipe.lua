-- The faces of the variant buttons. Each is a picture of the sets, or a miniature drawn around 0, 0.

local common = require "common"
local saxophone = require "saxophone"
local shapes = require "shapes"

local function miniature(body) return { outlined("white", 2.5, body) } end

local grandPiano = miniature {
  path("M-34-2V-18Q-34-34-18-34C0-34 0-20 16-19Q34-18 34-2Z", "ink"),
  path("M-27-4V-17Q-27-27-18-27C-4-27-2-13 15-12Q26-11 27-4Z", "yellow"),
  rect(-36, -6, 72, 32, "ink", { rx = 5 }), stroke("M-28 26v8M28 26v8", "ink", 7),
  each(6, function(i) return rect(i * 10.6 - 42, 0, 9.4, 22, "white", { rx = 2 }) end),
  each({ -24, -13.5, 7.5, 18 }, function(x) return rect(x, -1, 6, 13, "ink") end),
}

local catPiano = miniature {
  path("M-30-16L-25-35-10-22H10L25-35 30-16Z", "orange", pen("orange", 4)),
  rect(-36, -24, 72, 58, "orange", { rx = 15 }),
  common.face(0, -10, 48), rect(-31, 5, 62, 25, "white", { rx = 6 }),
  each({ "red", "yellow", "green", "blue", "purple" }, function(colour, i)
    return rect(i * 11.8 - 40.4, 7, 10, 21, colour, { rx = 3 })
  end),
}

local soundBoard = miniature {
  rect(-34, -33, 68, 50, "red", { rx = 10 }), rect(-39, 7, 78, 27, "red", { rx = 8 }),
  rect(-29, -28, 58, 34, "cream", { rx = 6 }), text("ABC", 0, -11, 26, { fill = "ink", outline = false }),
  each({ "orange", "blue", "green", "yellow" }, function(colour, i)
    return rect(i * 16.5 - 48.5, 12, 14.5, 17, colour, { rx = 3 })
  end),
}

local cookingPot = miniature {
  stroke("M-36-6H36", "ink", 8), rect(-29, -16, 58, 46, common.tube "teal", { rx = 10 }), circle(0, -31, 6, "ink"),
  path("M-32-16Q0-42 32-16Z", "cream", pen("cream", 3)), common.face(0, 5, 50),
}

local panPipes = miniature {
  each(5, function(i) return rect(i * 13 - 45.5, -33, 13, 76 - i * 8, common.tube "#a9c94f", { rx = 6 }) end),
  rect(-36, -21, 72, 14, "red", { rx = 4 }),
}

local recorder = miniature(place(0, 0, {
  path("M-46-9L-28-11H26L43-17V17L26 11H-36Q-38 0-46-2Z", "#e8a85c"), ellipse(43, 0, 5, 17, "#8a5730"),
  each({ "red", "orange", "green", "purple" }, function(colour, i)
    return { rect(i * 13 - 38, -10, 13, 20, colour), circle(i * 13 - 31.5, 0, 4, "ink", pen("white", 1.5)) }
  end),
}, { rotate = -42, scale = 0.86 }))

local birdFlute = miniature {
  icon("bird", 4, -12, 46), rect(-38, 9, 76, 22, vertical("white", "#8f9fd0"), { rx = 6 }),
  ellipse(-26, 20, 6, 4, "ink"),
  each({ "red", "green", "blue" }, function(colour, i) return circle(i * 17 - 24, 20, 7, colour) end),
}

local function bars(colours, below)
  return miniature {
    stroke("M-36-19L36-9M-36 15L36 5", "#8a5730", 5), below,
    each(colours, function(colour, i) return rect(i * 17 - 50, i * 4 - 35, 15, 66 - i * 8, colour, { rx = 5 }) end),
  }
end

local toyXylophone = bars({ "red", "green", "blue", "purple" },
  { circle(-32, 28, 9, "teal"), circle(30, 26, 9, "teal") })
local marimba = bars({ "#a8552f", "#b8683a", "#c67a40", "#d58a45" },
  each(4, function(i) return circle(i * 17 - 42.5, 36 - i * 4, 8, "yellow") end))

local rocket = miniature(place(0, 0, {
  path("M-28-9L-46 0-28 9Z", "orange"), path("M-34-27L-8-16V16L-34 27-27 0Z", "purple"),
  path("M-28-16Q16-30 46 0Q16 30-28 16Z", "#e9edff"),
  path("M30-12Q40-6 46 0Q40 6 30 12Z", "red"),
  each({ "red", "yellow", "green", "blue" }, function(colour, i)
    return rect(i * 12 - 34, i - 17, 10, 34 - 2 * i, colour, { rx = 3 })
  end),
}, { rotate = -38, scale = 0.9 }))

local function guitar(body, head)
  return miniature(place(0, 0, {
    body, circle(-14, 0, 7.5, "ink"), rect(-33, -8, 5, 16, "#5e2f1c", { rx = 2 }), rect(-6, -4.5, 42, 9, "#5e3524"),
    stroke("M38-9V9M44-9V9", "cream", 3), rect(33, -6.5, 15, 13, head, { rx = 3 }),
    stroke("M-30-2H36M-30 2H36", "cream", 1),
  }, { rotate = -45 }))
end

local acoustic = guitar(path("M-44 0C-44-26-22-24-15-16Q-12-14-7-16C14-20 14 20-7 16Q-12 14-15 16C-22 24-44 26-44 0Z",
  "#f09a3c", pen("#7a3d1e", 2.5)), "#a8602f")

local pineapple = guitar({
  path("M0-8L12-24 12-12 26-17 18 0 26 17 12 12 12 24 0 8Z", "#2fa860"), ellipse(-19, 0, 26, 21, "yellow"),
  clipped(ellipse(-19, 0, 26, 21), each(7, function(i)
    return stroke({ "M", i * 13 - 92, -24, "l48 48m0-48l-48 48" }, "orange", 1.5)
  end)),
}, "#2fa860")

-- The saxophones are drawn five times the size.
local function horn(points, metal, keys)
  local body, tube = saxophone(points, metal, "#ffd766")
  return miniature(place(0, 0, {
    body, each(keys, function(at, i) return tube.at(at,
      function() return circle(0, 0, 22, bright(i * 3 - 2), pen("white", 8)) end) end),
  }, { scale = 0.2 }))
end

local function curvedHorn(metal)
  return horn({ { 104, -150, 13 }, { 50, -160, 19 }, { 22, -110, 26 }, { 34, 80, 40 }, { 0, 146, 43 }, { -66, 130, 45 },
    { -84, 50, 48 }, { -100, 0, 58 }, { -120, -28, 84 } }, metal, { 3.2, 3.55, 3.9 })
end

local alto, tenor = curvedHorn "#ffae1f", curvedHorn "#3a7cf0"
local soprano = horn({ { 106, -106, 13 }, { 60, -60, 26 }, { -60, 60, 40 }, { -96, 96, 54 }, { -116, 116, 84 } },
  "#c4d0ec", { 2, 2.4, 2.8 })

-- Each string is {x, top, bottom}.
local function harp(strings, frame)
  return { each(strings, function(s) return stroke({ "M", s[1], s[2], "V", s[3] }, "ink", 2) end), miniature(frame) }
end

local concertHarp = harp({ { -11, -28, 24 }, { -2, -24, 15 }, { 7, -18, 6 }, { 16, -18, -2 } }, {
  shapes.tube { { -22, 32, 7 }, { 27, -12, 4 } }.draw("#b8552f", -1),
  stroke("M-23 30V-33M-23-28C-6-38 0-16 16-20Q30-24 27-12M-28 33H-10", "#f59a1c", 8),
})

local bowHarp = harp({ { -14, -28, 20 }, { -4, -28, 20 }, { 6, -22, 20 }, { 16, -14, 20 } }, {
  stroke("M-18 26C-42 14-34-34-8-30C8-28 24 2 29-18", "#e63f4a", 8),
  path("M-22 17H28L36 10Q36 31 18 31H-14Z", "#e63f4a"),
  stroke("M-22 18H26", "yellow", 3), path("M32-26L41-21 32-18Z", "yellow"), circle(28, -22, 7, "#e63f4a"),
  circle(30, -23, 2, "ink"),
})

local lyre = harp({ { -9, -24, 16 }, { 0, -24, 16 }, { 9, -24, 16 } }, {
  stroke("M-18-24H18", "yellow", 6),
  common.bothSides(function(side)
    return place(0, 0, stroke("M8 24C44 10 14-14 19-28Q24-37 30-29", "#f0583f", 8), { flip = side < 0 })
  end),
  each({ -2, 2, -1, 1, 0 }, function(n)
    return place(0, 35, path("M0 0L-6-18A6.5 6.5 0 0 1 6-18Z", "#ffe3f4", pen("#b05cc4", 1.5)), { rotate = n * 30 })
  end),
})

local faces = {
  piano = { grandPiano, soundBoard, catPiano },
  drum = { "drum", "long-drum", cookingPot },
  flute = { panPipes, recorder, birdFlute },
  guitar = { acoustic, "guitar", pineapple },
  saxophone = { alto, soprano, tenor },
  xylophone = { toyXylophone, marimba, rocket },
  harp = { concertHarp, bowHarp, lyre },
}

for instrument, emblems in pairs(faces) do
  for variant, emblem in ipairs(emblems) do
    picture { name = "instruments/faces/" .. instrument .. variant, size = { 108, 112 }, svg = {
      slab(4, 2, 100, 102, ({ "yellow", "blue", "pink" })[variant]),
      type(emblem) == "string" and icon(emblem, 54, 48, 66) or place(54, 48, emblem),
    } }
  end
end
