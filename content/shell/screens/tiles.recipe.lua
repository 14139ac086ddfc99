-- The picture on each activity's tile, drawn in a box of 200 around the origin.

local D = require "drawings"

local function tile(name, body)
  picture { name = "tiles/" .. name, view = { -108, -108, 216, 216 }, size = 230, svg = body }
end

local function card(x, y, w, h, angle, colour, face)
  return place(x, y, {
    rect(-w / 2, -h / 2, w, h, darker(colour, 0.15), { rx = 14 }), rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, colour, { rx = 10 }), face,
  }, { rotate = angle })
end

tile("piano", { place(0, 20, D.piano(), { rotate = -6 }), D.quaver(-30, -74, 52, "red", -10), D.quaver(34, -80, 44, "teal", 12) })
tile("drums", icon("drum", 0, -4, 196))
tile("flute", { icon("flute", 0, 0, 200), D.quaver(-52, -52, 60, "purple", -10), D.quaver(56, 56, 52, "red", 10) })
tile("guitar", icon("guitar", 0, 0, 204))
tile("saxophone", icon("saxophone", 0, 0, 200))
tile("xylophone", { place(0, -8, D.xylophone(), { rotate = -8 }), D.mallet(-20, 96, 100, 52, "pink"), D.mallet(70, 96, 84, -48, "teal") })
tile("harp", place(4, 0, D.harp()))

tile("animal_home", {
  place(24, -22, {
    path("M-56 62V-14L-38-50 0-68 38-50 56-14V62Z", "#e8505b"), stroke("M-63-10L-42-53 0-73 42-53 63-10", "#8a3b46", 12),
    rect(-26, 6, 52, 54, "#c23b48", pen("white", 6)), stroke("M-26 6L26 60M26 6L-26 60", "white", 5), circle(0, -28, 12, "yellow", pen("white", 5)),
  }),
  outlined("white", 4, icon("cow", -32, 38, 132, { flip = true })),
})
tile("big_to_small", {
  icon("teddy-bear", -52, 2, 132), icon("teddy-bear", 30, 25, 84), icon("teddy-bear", 82, 41, 52),
  rect(-102, 64, 204, 15, "wood", { rx = 7 }),
})
tile("catch_them", {
  icon("basket", 0, 42, 128), icon("strawberry", -62, -48, 64, { rotate = -15 }), icon("red-apple", 2, -68, 62), icon("banana", 66, -40, 66),
})
tile("note_jar", {
  rect(-56, -34, 112, 132, "#cdeeff", pen("#6fb9e6", 6, { rx = 30 })), rect(-48, -48, 96, 22, "#8fd0f5", pen("#6fb9e6", 5, { rx = 10 })),
  D.quaver(-20, 54, 62, "red", -12), D.quaver(24, 40, 62, "purple", 14), stroke("M-42 20V0Q-42-14-32-16", "white", 7),
  D.quaver(4, -72, 62, "teal", 10), D.quaver(-74, -58, 44, "pink", -18), D.quaver(78, -54, 44, "blue", 18),
})
tile("find_the_bell", {
  icon("bell", -64, 48, 82), icon("bell", 64, 48, 82), icon("bell", 4, -40, 124, { rotate = 16 }), icon("strawberry", 0, 58, 56),
})
local corners = { { 0, -84 }, { 27, -30 }, { 86, -22 }, { 43, 20 }, { 53, 80 }, { 0, 51 }, { -53, 80 }, { -43, 20 }, { -86, -22 }, { -27, -30 } }
local function joined(count) return "M" .. table.concat(each(count, function(i) return table.concat(corners[i], " ") end), " ") end
tile("join_the_dots", {
  path(joined(10) .. "Z", "#ffe27a", pen("#a99fc4", 5, { stroke_dasharray = "1 11" })), stroke(joined(7), "#e83fb4", 8),
  D.eyes(0, -4, 14, 7), stroke("M-11 13Q0 24 11 13", "ink", 4),
  each(5, function(i)
    local x, y = table.unpack(corners[2 * i - 1])
    return { circle(x, y, 18, "blue", pen("white", 4)), text(i, x, y, 27, { outline = false }) }
  end),
})
tile("animal_pairs", {
  stroke("M-52-48L52 52", "orange", 10), stroke("M52-48L-52 52", "purple", 10),
  each({ { -54, -54, "pig-face" }, { 54, -54, "frog" }, { -54, 54, "frog" }, { 54, 54, "pig-face" } }, function(at)
    return card(at[1], at[2], 80, 76, 0, "cream", icon(at[3], 0, 0, 62))
  end),
})
tile("peekaboo", {
  ellipse(-6, 62, 92, 32, "#b9793f"), ellipse(-6, 58, 72, 20, "#4a2c1d"),
  clipped(path "M-78-90H66V58A72 20 0 0 1-78 58Z", icon("hamster", -6, 16, 144)),
  place(60, -68, { rect(-6, 0, 12, 66, "wood", { rx = 6 }), rect(-36, -20, 72, 40, "red", { rx = 12 }), rect(-12, -20, 24, 40, "yellow") }, { rotate = -52, scale = 0.85 }),
})
tile("shapes", each({
  { -48, -46, "red", "M-43 0a43 43 0 1 0 86 0a43 43 0 1 0-86 0Z", 0 }, { 48, -42, "green", "M0-50L46 34H-46Z", 8 },
  { -46, 50, "blue", "M-36-36H36V36H-36Z", -8 }, { 50, 54, "purple", starPath(0, 0, 46, 27), 10 },
}, function(shape)
  return place(shape[1], shape[2], { path(shape[4], shape[3], pen(darker(shape[3], 0.15), 6)), D.eyes(0, -2, 11, 6), stroke("M-8 11Q0 19 8 11", "ink", 3.5) }, { rotate = shape[5] })
end))
tile("memory", {
  card(0, -38, 92, 122, 0, "purple", text("?", 0, -22, 64, { outline = false })),
  card(-50, 34, 92, 116, -12, "cream", icon("cat-face", 0, 0, 74)), card(50, 34, 92, 116, 12, "cream", icon("cat-face", 0, 0, 74)),
})
tile("mix_and_match", {
  card(-10, -64, 124, 70, 0, "#bfe6ff", icon("lion", 0, -2, 78)),
  card(10, 6, 124, 66, 0, "#fff0b8", {
    stroke("M-22-18L-46 4M22-18L46 4", "#b7d019", 13), rect(-27, -28, 54, 56, "purple", { rx = 12 }), stroke("M-24-8H24M-24 10H24", lighter("purple", 0.55), 6),
  }),
  card(-6, 72, 124, 62, 0, "#ffd9ee", each({ false, true }, function(flip)
    return place(0, 0, { stroke("M12-14V12", "orange", 8), path("M9 10L4 22H36L16 10Z", "orange", pen("orange", 4)), rect(-1, -26, 28, 16, "yellow", { rx = 4 }) }, { flip = flip })
  end)),
  each({ false, true }, function(flip) return place(0, 6, path("M86-15L101 0 86 15Z", "red", pen("red", 6)), { flip = flip }) end),
})
local rubbed = define("mask", { maskUnits = "userSpaceOnUse", x = -100, y = -100, width = 200, height = 200 }, stroke("M-52-6L-6-46-48 36 46-36-6 46 48 8", "white", 36))
tile("guess_who", {
  card(0, 0, 172, 172, 0, "#b9b4d7"), group({ mask = rubbed }, { rect(-80, -80, 160, 160, "cream"), icon("tiger-face", 0, -4, 150) }),
  circle(70, -70, 30, "purple", pen("white", 5)), text("?", 70, -70, 48, { outline = false }),
  icon("backhand-index-pointing-up", 66, 60, 84, { rotate = -25 }),
})
local function view(x, angle, blossom)
  return card(x, -20, 98, 128, angle, "#bfe6ff", { path("M-44 30Q0 14 44 30V49Q44 59 34 59H-34Q-44 59-44 49Z", "green"), scenery.flower(0, 44, 86, blossom) })
end
tile("spot_it", { view(-52, -5, "red"), view(52, 5, "purple"), outlined("white", 3, icon("magnifying-glass-tilted-left", 18, 48, 108)) })
tile("piano_tiles", place(0, 0, {
  card(0, 0, 164, 184, 0, "white"), stroke("M-26-84V84M26-84V84", "#d9d3ea", 3),
  rect(-75, -82, 47, 56, "ink", { rx = 8 }), rect(28, -28, 47, 56, "ink", { rx = 8 }), rect(-23.5, 26, 47, 56, "blue", { rx = 8 }),
  D.quaver(-52, -54, 36, "yellow"), D.quaver(52, 0, 36, "pink"), D.quaver(0, 54, 36, "white"),
}, { rotate = -5 }))
tile("make_a_tune", {
  card(0, -16, 200, 140, 0, "white"), each(4, function(i) return stroke({ "M-86", -78 + i * 25, "H86" }, "#c9c2de", 3.5) end),
  D.quaver(-58, -6, 66, "red"), D.quaver(0, -24, 66, "orange"), D.quaver(58, -40, 66, "purple"),
  circle(0, 66, 35, "green", pen("white", 6)), path("M-9 51L17 66-9 81Z", "white", pen("white", 6)),
})

tile("instruments", {
  icon("guitar", 36, -32, 140), icon("drum", -50, -40, 108), place(0, 52, D.piano(), { scale = 0.76, rotate = -4 }),
})
tile("mini_games", {
  icon("puzzle-piece", -44, -42, 112, { rotate = -12 }), card(50, -36, 80, 104, 14, "purple", icon("star", 0, 0, 58)), icon("teddy-bear", 0, 36, 134),
})
tile("sounds", {
  icon("cow-face", -24, -14, 156), outlined("white", 3, icon("front-facing-baby-chick", 34, 60, 80)),
  stroke("M62-46Q74-28 62-10M78-60Q99-28 78 4", "blue", 9),
})
tile("colouring", { icon("artist-palette", -10, -6, 184), icon("paintbrush", 38, 32, 132) })
tile("drawing", {
  card(-8, 0, 160, 176, -6, "white"), stroke("M-62 0A50 50 0 0 1 38-10", "red", 11), stroke("M-48 0A36 36 0 0 1 24-8", "yellow", 11),
  stroke("M-34 0A22 22 0 0 1 10-6", "blue", 11), stroke("M-62 52Q-50 22-40 46T-14 64", "green", 9), icon("crayon", 42, 22, 122),
})
tile("dress_up", { icon("dress", -14, 20, 164), icon("womans-hat", 42, -62, 96, { rotate = 16 }), icon("sunglasses", 62, 44, 80, { rotate = -12 }) })
