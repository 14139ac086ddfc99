-- The logo in pieces that can move: a tree, the chimes that hang from it, and the letters of the name.

local D = require "drawings"

-- The foot of the trunk is the origin.
local function tree()
  local blobs = { { 0, -318, 92 }, { -98, -290, 78 }, { 98, -290, 78 }, { -165, -228, 60 }, { 165, -228, 60 }, { -76, -218, 62 }, { 76, -218, 62 }, { 0, -226, 76 } }
  local function crown(dx, dy, shrink, fill) return group({ fill = fill }, each(blobs, function(b) return circle(b[1] + dx, b[2] + dy, b[3] * shrink) end)) end
  return outlined("white", 7, {
    path("M-52 0Q-26-22-26-170H26Q26-22 52 0Q0 12-52 0Z", "#a86b3c"), path("M8-170H26Q26-22 52 0L22 5Q8-50 8-170Z", "#8a5230"),
    stroke("M-10-118V-84M-6-58V-34", "#8a5230", 5),
    crown(0, 0, 1, "#2f9e52"), crown(-3, -9, 0.9, "#62d05a"),
    each({ { -28, -372, 34, -12 }, { -122, -330, 26, -32 }, { -186, -254, 17, -40 }, { 92, -342, 22, 10 } }, function(shine)
      return place(shine[1], shine[2], ellipse(0, 0, shine[3], shine[3] * 0.45, "#a5ec7e"), { rotate = shine[4] })
    end),
    each({ { -160, -216, "pink" }, { 168, -232, "white" }, { 126, -306, "pink" }, { -116, -282, "white" }, { 44, -366, "white" } }, function(at)
      return scenery.blossom(at[1], at[2], 30, at[3])
    end),
    D.eyes(0, -272, 42, 20), each({ -76, 76 }, function(x) return ellipse(x, -236, 20, 13, "#ff9db0", { opacity = 0.9 }) end),
    clipped(path "M-34-238Q0-230 34-238Q30-192 0-192T-34-238Z", { rect(-40, -244, 80, 60, "ink"), ellipse(0, -192, 22, 17, "red") }),
  })
end

-- The top of the string is the origin.
local function chime(colour, length)
  return {
    stroke("M0 0V44", "white", 7), stroke("M0 0V44", "#8a5230", 3),
    slab(-20, 34, 40, length, colour, { radius = 18, rim = 4, lip = 7, gloss = false, shadow = false }),
    rect(-11, 58, 6, length - 48, "white", { rx = 3, opacity = 0.45 }), circle(0, 48, 4, "white"),
  }
end

local chimes = { { "red", 84 }, { "orange", 102 }, { "yellow", 120 }, { "teal", 120 }, { "blue", 102 }, { "purple", 84 } }

picture { name = "logo/tree", view = { -240, -425, 480, 445 }, origin = { 0, 0 }, scale = 1.7, svg = tree() }
for i, style in ipairs(chimes) do
  picture { name = "logo/chime/" .. i - 1, view = { -24, -6, 48, 166 }, origin = { 0, 0 }, scale = 1.7, svg = chime(table.unpack(style)) }
end

-- Each letter's white rim is a picture of its own, so that it lies behind the neighbours too.
local function glyph(letter, y, fill, edge, width)
  return element("text", pen(edge, width, { y = y, font_family = "Dosis", font_weight = 800, font_size = 200, text_anchor = "middle", fill = fill }), letter)
end

for i, letter in ("Chimewood"):gmatch "()(.)" do
  local colour = bright(i)
  local box = { view = { -120, -190, 240, 240 }, origin = { 0, 0 }, trim = true }
  picture(with(box, { name = "logo/rim/" .. i - 1, svg = { glyph(letter, 0, "white", "white", 49), glyph(letter, 9, "white", "white", 49) } }))
  picture(with(box, { name = "logo/letter/" .. i - 1, svg = {
    glyph(letter, 0, "ink", "ink", 31), glyph(letter, 9, "ink", "ink", 31), glyph(letter, 6, darker(colour), darker(colour), 6),
    glyph(letter, 0, colour, colour, 6), glyph(letter, -1, vertical(lighter(colour, 0.6), { colour, at = 0.75 }), "none", 0),
  } }))
end

picture { name = "logo/note", view = { -56, -60, 112, 120 }, svg = outlined("white", 5, D.quaver(0, 0, 100, "#f4f4f4")) }

picture { name = "app/icon", size = 256, scale = 1, svg = clipped(rect(0, 0, 256, 256, nil, { rx = 56 }), {
  rect(0, 0, 256, 256, vertical("#4fb4ff", "#d6f1ff")), ellipse(128, 276, 190, 62, "#72cf68"),
  place(128, 232, {
    each(chimes, function(style, i) return place(({ -180, -128, -76, 76, 128, 180 })[i], -186, chime(table.unpack(style))) end), tree(),
  }, { scale = 0.51 }),
}) }
