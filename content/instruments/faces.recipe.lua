-- The faces of the variant buttons. Each is a picture of the sets, or a miniature drawn around 0, 0.

local common = require "common"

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
  circle(-20, -27, 9, "red"), circle(20, -27, 9, "red"), rect(-38, -28, 76, 62, "red", { rx = 12 }),
  rect(-32, -22, 64, 30, "cream", { rx = 6 }), text("ABC", 0, -7, 26, { fill = "ink", outline = false }),
  each({ "orange", "blue", "green", "yellow" }, function(colour, i) return rect(i * 16.5 - 48.5, 12, 14.5, 17, colour, { rx = 3 }) end),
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

local faces = {
  piano = { grandPiano, soundBoard, catPiano },
  drum = { "drum", "long-drum", cookingPot },
  flute = { panPipes, recorder, birdFlute },
  guitar = { "camping", "guitar", "desert-island" },
  saxophone = { "night-with-stars", "circus-tent", "tropical-fish" },
  xylophone = { toyXylophone, marimba, rocket },
  harp = { "castle", "cherry-blossom", "spiral-shell" },
}

for instrument, emblems in pairs(faces) do
  for variant, emblem in ipairs(emblems) do
    picture { name = "instruments/faces/" .. instrument .. variant, size = { 108, 112 }, svg = {
      slab(4, 2, 100, 102, ({ "yellow", "blue", "pink" })[variant]),
      type(emblem) == "string" and icon(emblem, 54, 48, 66) or place(54, 48, emblem),
    } }
  end
end
