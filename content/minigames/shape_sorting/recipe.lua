-- A toy workshop: a belt runs down the middle, and carts roll in on the rails at its sides.

pack "MiniGame_Pack_3"

local S = scenery
local beltX = 700

local function rail(from, to, y)
  return {
    each((to - from) // 150, function(i)
      return path({ "M", from + i * 150 - 60, y + 14, "h30l-24 30h-6Z" }, "#b97b41", pen("#b97b41", 4))
    end),
    rect(from, y + 6, to - from, 18, "ink", { rx = 9, opacity = 0.12 }),
    rect(from, y, to - from, 18, vertical("#f0c183", "wood"), { rx = 9 }),
  }
end

local function pipe(d, colour)
  return { stroke(d, darker(colour, 0.12), 30), stroke(d, colour, 22),
    place(-4, -4, stroke(d, "white", 4, { opacity = 0.5 })) }
end

local function porthole(x, y)
  return place(x, y, {
    circle(0, 0, 84, "white"),
    clipped(circle(0, 0, 72), { rect(-72, -72, 144, 144, vertical("#8fd4ff", "#e3f6ff")), S.cloud(16, -18, 84),
      ellipse(-20, 78, 100, 40, "#b0e698") }),
  }, { opacity = 0.85 })
end

backdrop { name = "shapes/backdrop", svg = {
  S.wall("#ffe6bf", "dots"), S.band(392, 640, "#c4ecdf"), S.band(388, 388, "white"),
  porthole(211, 230), porthole(1150, 230),
  each({ 211, 1150 }, function(x) return S.shelf(x, 548, 210,
    x < beltX and { "teddy-bear", "drum" } or { "locomotive", "robot" }, 74) end),
  pipe("M470-140V90Q470 130 510 130H600M600 560H500Q460 560 460 600V700", "#ffb3c4"),
  pipe("M800 60H930Q970 60 970 20V-140", "#9fd4ff"),
  S.floor(652), S.bunting(-190, 560, -40, 30), S.bunting(840, 1556, -40, 30),
  rail(-200, 390, 349), rail(972, 1570, 355), rail(-200, 390, 633), rail(972, 1570, 633),
  rect(beltX - 150, S.top - 4, 300, 1040, "ink", { opacity = 0.12 }),
  rect(beltX - 140, S.top - 4, 280, 1040, horizontal(lighter("purple"), "purple")),
  rect(beltX - 116, S.top - 4, 232, 1040, horizontal("#4a3f86", { "#6a5cb3", at = 0.15 }, { "#6a5cb3", at = 0.85 },
    "#4a3f86")),
  each(17, function(i) return each({ -128, 128 },
    function(side) return circle(beltX + side, i * 62 - 170, 6, i % 2 == 0 and "yellow" or "white") end) end),
} }

picture { name = "shapes/tread", view = { -90, -30, 180, 60 }, svg = stroke("M-76-18L0 18 76-18", "#8a7dd1", 14) }

for name, colour in pairs { cog_big = "orange", cog_small = "teal" } do
  picture { name = "shapes/" .. name, view = { -70, -70, 140, 140 }, size = name == "cog_big" and 132 or 96, svg = {
    each(8, function(i) return place(0, 0, rect(-12, -66, 24, 30, darker(colour, 0.1), { rx = 6 }),
      { rotate = i * 45 }) end),
    circle(0, 0, 50, colour), circle(0, 0, 34, lighter(colour, 0.35)),
    each(4, function(i) return place(0, 0, circle(0, -22, 6, colour), { rotate = i * 90 }) end),
    circle(0, 0, 9, "white"),
  } }
end

picture { name = "shapes/cup", size = 88, svg = outlined("white", 4, icon("trophy", 44, 44, 76)) }

-- What is sorted into a cart sits between its back and its front.
local cartView = { -165, -112, 330, 230 }
for cart, colour in ipairs { "red", "blue", "green", "orange" } do
  picture { name = "shapes/cart_back" .. cart, view = cartView, origin = { 0, 0 }, trim = true, svg = {
    rect(-154, -106, 308, 110, "white", { rx = 24 }), rect(-149, -101, 298, 100, darker(colour, 0.22), { rx = 20 }),
    rect(-142, -94, 284, 80, vertical(lighter(colour, 0.45), lighter(colour, 0.7)), { rx = 14 }),
    each(4, function(i) return stroke({ "M", i * 57 - 142.5, "-96v80" }, darker(colour, 0.22), 3) end),
  } }
  picture { name = "shapes/cart_front" .. cart, view = cartView, origin = { 0, 0 }, trim = true, svg = {
    slab(-160, -44, 320, 142, colour, { radius = 24, gloss = false }),
    each({ -108, 108 }, function(x)
      return { stroke({ "M", x - 24, -10, "h48M", x - 24, 14, "h48M", x - 24, 38, "h48" }, lighter(colour, 0.25), 8),
        circle(x, 90, 24, "ink", pen("white", 3)), circle(x, 90, 11, "yellow") }
    end),
  } }
end

sound { name = "shapes/footsteps", family = "sfx", gain = -9,
  tune { "G4 C5 G4 C5", program = 115, tempo = 400, seconds = 0.8 } }
sound { name = "shapes/sorted", family = "sfx",
  tune { "C4+C5 G4+G5 E5+C6:2", program = 12, tempo = 520, seconds = 0.8 } }
sound { name = "shapes/thrown", gain = -4,
  synth { duration = 0.55, wave = { 1, 0.12 }, pitch = { 760, 900, 620, 330 }, volume = { 0.7, 1, 0.7, 0 } } }
