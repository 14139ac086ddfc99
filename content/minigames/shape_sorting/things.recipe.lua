-- The six shapes, and the things to be sorted. Each thing is painted inside its shape, so its outline is that shape.

pack "MiniGame_Pack_3"

local S = scenery

local function around(count, body, from)
  return each(count, function(i) return place(0, 0, body, { rotate = (from or 0) + i * 360 / count }) end)
end

local function dots(colour, radius, list)
  return each(#list // 2, function(i) return circle(list[2 * i - 1], list[2 * i], radius, colour) end)
end

local function face(y)
  return place(0, y, {
    each({ -17, 17 }, function(x)
      return { ellipse(x, 0, 6, 8, "ink"), circle(x + 2, -3, 2.4, "white"),
        ellipse(x * 1.75, 13, 8, 5, "#ff6f91", { opacity = 0.5 }) }
    end),
    stroke("M-10 13Q0 24 10 13", "ink", 4),
  })
end

local function sprinkles(radius)
  return each(11, function(i)
    return place(0, 0, place(0, -radius - i % 2 * 12, stroke("M-4 0H4", i % 3 == 0 and "white" or bright(i + 1), 5),
      { rotate = i * 50 }),
      { rotate = i * 360 / 11 })
  end)
end

local function stripes(count, draw) return each(count,
  function(i) return draw(-90 + (i - 0.5) * 180 / count, i) end) end

local star = starPath(0, 7, 86, 44)
local heart = "M0-42C18-92 84-74 82-20C80 20 34 52 0 78C-34 52-80 20-82-20C-84-74-18-92 0-42Z"
local triangle = "M0-76L84 68H-84Z"
local biscuit = "#e9b46c"

local function inset(d, share, fill, more) return place(0, 4, path(d, fill, more), { scale = share }) end

-- Each outline with its things, in the order of the kinds. A thing is its name, its colour and what is painted on it.
local shapes = {
  { star, {
    { "gold_star", "yellow", face(4) },
    { "starfish", "#ff7f6e", { place(0, 7, around(5, { circle(0, -44, 4.5, "cream"), circle(0, -60, 3.2, "cream") })),
      face(2) } },
    { "badge", "#b8c6e6", { inset(star, 0.76, "#e8eefc"), circle(0, 7, 27, "blue", pen("white", 4)),
      path(starPath(0, 8, 18), "yellow") } },
    { "star_biscuit", biscuit, { inset(star, 0.72, "pink", pen("pink", 8)), place(0, 7, sprinkles(16)) } },
    { "rainbow_star", "purple", each({ "blue", "green", "yellow", "red" },
      function(c, i) return inset(star, 1 - i * 0.19, c) end) },
  } },
  { "M0-78A78 78 0 0 1 0 78A78 78 0 0 1 0-78Z", {
    { "ball", "blue", { each({ "red", "white", "yellow", "white", "blue", "white" }, function(c, i)
      return place(-10, -12, path("M0 0Q40-50 0-120L104-60Q64 10 0 0ZM0-120Q100-140 104-60", c), { rotate = i * 60 })
    end), circle(-10, -12, 15, "white", pen("#d9d3ea", 3)) } },
    { "clock", "red", { circle(0, 0, 62, "white"), around(12, stroke("M0-54V-48", "ink", 4)),
      stroke("M0-38V0L24 14", "ink", 7),
      circle(0, 0, 7, "red") } },
    { "doughnut", biscuit, { around(9, circle(0, -46, 23, "pink")), circle(0, 0, 50, "pink"), sprinkles(40),
      circle(0, 0, 21, "#8a5730", pen(biscuit, 9)) } },
    { "orange_slice", "#ff8a24", { circle(0, 0, 67, "cream"),
      around(8, path("M0-11L-18-55Q0-62 18-55Z", "#ffab3d", pen("#ffab3d", 5))) } },
    { "button", "teal", { circle(0, 0, 56, lighter("teal", 0.25), pen(darker("teal", 0.15), 5)),
      around(4, circle(0, -25, 9, "ink"), 45),
      stroke("M-17-17L17 17M17-17L-17 17", "cream", 6) } },
    { "wheel", "#54486e", { around(16, stroke("M0-76V-66", "ink", 6)), circle(0, 0, 48, "#e8eefc"),
      around(6, ellipse(0, -29, 8, 11, "#8f9bbd")),
      circle(0, 0, 12, "red") } },
    { "globe", "blue", icon("globe-showing-americas", 0, 0, 170) },
  } },
  { "M-68-68H68V68H-68Z", {
    { "present", "purple", { stroke("M0-70V70M-70 0H70", "yellow", 22),
      dots("white", 6, { -42, -42, 42, -42, -42, 42, 42, 42 }),
      path("M0 0C-52-52-56 26 0 0C56 26 52-52 0 0Z", "#ffe680", pen("#e8a81c", 4)), circle(0, 0, 9, "orange") } },
    { "dice", "#f1edfa", { dots("ink", 13, { -36, -36, 36, -36, -36, 36, 36, 36 }), circle(0, 0, 13, "red") } },
    { "window", "wood", { rect(-54, -54, 108, 108, vertical("#62c0ff", "#d6f1ff")), S.sun(26, -26, 44),
      S.cloud(-24, 26, 52),
      stroke("M0-56V56M-56 0H56", "white", 8), rect(-54, -54, 108, 108, "none", pen("white", 6)) } },
    { "waffle", "#f2bb6b", { each(9, function(i) return rect((i - 1) % 3 * 40 - 55, (i - 1) // 3 * 40 - 55, 30, 30,
      "#cf8f3f", { rx = 5 }) end),
      icon("strawberry", 4, 0, 62) } },
    { "block", "green", { rect(-52, -52, 104, 104, "cream", { rx = 10 }),
      text("A", 0, 0, 100, { fill = "red", outline = false }) } },
    { "painting", "orange", { rect(-52, -52, 104, 104, "#d6f1ff", pen("yellow", 6)), rect(-49, 28, 98, 21, "green"),
      S.flower(0, 42, 82, "red") } },
  } },
  { triangle, {
    { "pizza", "#ffd460", { rect(-90, 40, 180, 10, "#f0603f"), rect(-90, 48, 180, 30, "#dd9c4c"),
      dots("#f0503f", 12, { 0, -26, -24, 20, 26, 16 }),
      dots("#48b352", 4.5, { 2, 4, -46, 32, 48, 32, 0, 30 }) } },
    { "watermelon", "#ff6678", { rect(-90, 42, 180, 12, "#f0fbc4"), rect(-90, 52, 180, 24, "#3fa94c"),
      each({ { 0, -28 }, { -18, 0 }, { 18, 0 }, { -36, 26 }, { 0, 24 }, { 36, 26 } },
        function(at) return ellipse(at[1], at[2], 4, 6.5, "ink") end) } },
    { "party_hat", "blue", { stripes(4, function(y, i) return stroke({ "M-90", y + 30, "l180-44" },
      i % 2 == 0 and "yellow" or "pink", 17) end),
      stripes(8, function(x) return circle(x, 64, 14, "white") end), circle(0, -68, 22, "red") } },
    { "tent", "orange", { path("M0-76L44 68H-44Z", "cream"), path("M0-14Q10 40 32 68H-32Q-10 40 0-14Z", "ink"),
      stroke("M0-76V-14", "#d97f1a", 3),
      rect(-90, 62, 180, 10, "green") } },
    { "road_sign", "red", { path("M0-44L56 52H-56Z", "white", pen("white", 4)), icon("duck", 0, 20, 56) } },
    { "fir_tree", "#2fae6e", { stroke("M-30-26Q0-4 34-16M-56 18Q0 50 62 30", "cream", 5),
      path(starPath(0, -42, 14), "yellow"),
      dots("red", 8, { -14, 8, 44, 52, -50, 52 }), dots("yellow", 8, { 22, 10, -4, 54 }) } },
  } },
  { heart, {
    { "red_heart", "red", { stroke("M-66-26Q-62-52-40-54", "white", 7, { opacity = 0.6 }), face(-4) } },
    { "strawberry", "#ff4d5e", { dots("#ffe9a0", 3.6,
      { -56, -24, -30, -6, 0, 4, 30, -6, 56, -24, -46, 12, 46, 12, -18, 30, 18, 30, 0, 54 }),
      path(starPath(0, -48, 42, 16, 7), "#48b352", pen("#48b352", 4)) } },
    { "chocolates", "#8a5238", { stripes(6, function(x) return stroke({ "M", x - 30, "80l60-160" }, "#b57c58", 4) end),
      stroke("M-90 30L70-70", "pink", 20), place(-14, -17, icon("ribbon", 0, 0, 68), { rotate = -30 }) } },
    { "heart_biscuit", biscuit, { inset(heart, 0.76, "none", pen("white", 6, { stroke_dasharray = "1 12" })),
      inset(heart, 0.5, "#e8384f") } },
    { "cushion", "purple", { rect(0, -90, 90, 90, "pink"), rect(-90, 0, 90, 90, "teal"), rect(0, 0, 90, 90, "yellow"),
      inset(heart, 0.82, "none", pen("white", 3, { stroke_dasharray = "7 8" })), circle(0, 0, 13, "cream"),
      dots("ink", 2.2, { -4, 0, 4, 0 }) } },
    { "leaf", "#5cc24e", { stroke("M0-42V66M0-16L-50-42M0-16L50-42M0 12L-56-12M0 12L56-12M0 38L-34 24M0 38L34 24",
      "#c8f5a0", 4),
      icon("lady-beetle", 36, -24, 46) } },
  } },
  { "M-88-44H88V44H-88Z", {
    { "envelope", "#fff0cf", { stroke("M-88-44L0 14 88-44M-88 44L-24-2M88 44L24-2", "#d9b87a", 4),
      place(0, 10, path(heart, "red"), { scale = 0.22 }) } },
    { "chocolate_bar", "#7a4630", { each(6, function(i) return rect((i - 1) % 3 * 38 - 82, (i - 1) // 3 * 40 - 37, 32,
      34, "#a06a48", { rx = 5 }) end),
      rect(14, -48, 16, 96, "#e8eefc"), rect(28, -48, 64, 96, "red"), path(starPath(58, 1, 19), "yellow") } },
    { "domino", "teal", { stroke("M0-34V34", "white", 4),
      dots("white", 9, { -66, -22, -44, 0, -22, 22, 24, -21, 64, -21, 24, 21, 64, 21 }) } },
    { "keyboard", "purple", { each(7, function(i) return rect(i * 24 - 107, -22, 22, 60, "white", { rx = 4 }) end),
      each({ 1, 2, 4, 5, 6 }, function(i) return rect(i * 24 - 91, -23, 14, 35, "ink", { rx = 3 }) end),
      dots("yellow", 4.5, { -72, -33, -56, -33 }) } },
    { "fish_tank", "#6fd6f7", { rect(-90, 30, 180, 16, "#ffe3a3"), S.seaweed(-62, 36, 62), S.coral(62, 36, 38),
      icon("tropical-fish", 4, -2, 58), S.bubble(-32, -22, 12) } },
  } },
}

local view = { -100, -96, 200, 192 }
local names = {}
for kind, shape in ipairs(shapes) do
  local d = shape[1]
  picture { name = "shapes/sign" .. kind, view = view, size = { 132, 127 }, svg = {
    stroke(d, "ink", 20), path(d, "white", pen("white", 6)), face(kind == 4 and 14 or -2),
  } }
  for _, thing in ipairs(shape[2]) do
    local name, colour, painted = table.unpack(thing)
    names[#names + 1] = name
    picture { name = "shapes/" .. name, view = view, svg = {
      stroke(d, "white", 17), clipped(path(d), { rect(-90, -90, 180, 180, vertical(lighter(colour, 0.2), colour)),
        painted }),
      stroke(d, darker(colour, 0.35), 5),
    } }
  end
end
data { name = "shapes/things", value = names }
