-- The pen that all colouring pages are drawn with: every shape has a flat colour and an outline of one weight.
-- The colours show on the thumbnails, and tell the bake which region a sliver belongs to.

local weight = 6
local tints = {
  sky = "#c9ecff", sea = "#7fd3f5", night = "#5a55b0", lime = "#b5e86b", forest = "#3fae62", sand = "#ffe3a1",
  tan = "#f5c98c", brown = "#a9713f", rose = "#ffc2d9", lilac = "#cdbdff", silver = "#dfe4f0", slate = "#767c9c",
  snow = "#f4faff",
}

local function outline(more) return pen("ink", weight, more) end
local function tint(colour) return tints[colour] or colour end

-- Changes the outline of every inked shape in a body. A tube's ink is its width with an outline on each side.
function reweigh(body, factor)
  return (flatten(body):gsub("<[^<>]*>", function(tag)
    if not tag:find('stroke="' .. palette.ink, 1, true) then return tag end
    local core = tonumber(tag:match 'data%-core="(.-)"') or 0
    return tag:gsub('stroke%-width="(.-)"', function(width)
      return ('stroke-width="%g"'):format(core + (width - core) * factor)
    end)
  end))
end

function shape(d, colour) return path(d, tint(colour), outline()) end
function line(d) return shape(d, "none") end
function disc(x, y, r, colour) return circle(x, y, r, tint(colour), outline()) end
function box(x, y, w, h, colour, radius) return rect(x, y, w, h, tint(colour), outline { rx = radius or 8 }) end
function oval(x, y, rx, ry, colour, angle)
  return ellipse(x, y, rx, ry, tint(colour), outline { transform = angle and ("rotate(%g %g %g)"):format(angle, x, y) })
end
function dot(x, y, r) return circle(x, y, r or 6, "ink") end

-- An outlined rope along a path: a tail, a stalk, a handle.
function tube(d, width, colour)
  return stroke(d, "ink", width + 2 * weight, { data_core = width }) .. stroke(d, tint(colour), width)
end

-- Like `place`, but the outline keeps its weight.
function put(x, y, body, scale, options)
  return place(x, y, reweigh(body, 1 / (scale or 1)), with(options, { scale = scale }))
end

-- A body and its mirror image.
function both(body) return { body, place(0, 0, body, { flip = true }) } end

-- Shapes of one colour with a single outline round them all.
function merged(body)
  body = flatten(body)
  -- The fills hide the inner half of the outline. A tube's lies outside it already.
  local rim = body:gsub("<[^<>]*>", function(tag) return not tag:find "data%-core" and reweigh(tag, 2) end)
  return { rim, (body:gsub('stroke="' .. palette.ink, 'stroke="none')) }
end

-- One shape with stripes or spots that stop at its edge.
function marked(outer, marks) return { outer, clipped(outer, marks), (outer:gsub('fill=".-"', 'fill="none"')) } end

-- `count` copies of make(i), turned about the origin.
function round(count, make)
  return each(count, function(i) return place(0, 0, make(i), { rotate = 360 * i / count }) end)
end

-- An oval with a scalloped edge: wool, a mane, the crown of a tree.
function puff(x, y, rx, ry, bumps, colour)
  local function at(i) return x + rx * math.sin(2 * math.pi * i / bumps), y - ry * math.cos(2 * math.pi * i / bumps) end
  local d = ("M%.1f %.1f"):format(at(0.5))
  for i = 1, bumps do
    local fromX, fromY = at(i - 0.5)
    local toX, toY = at(i + 0.5)
    local radius = 0.56 * math.sqrt((toX - fromX) ^ 2 + (toY - fromY) ^ 2)
    d = d .. ("A%.1f %.1f 0 0 1 %.1f %.1f"):format(radius, radius, toX, toY)
  end
  return shape(d .. "Z", colour)
end

function eye(x, y, r)
  r = r or 15
  return { ellipse(x, y, r, r * 1.15, "ink"), circle(x + r * 0.3, y - r * 0.4, r * 0.33, "white") }
end

function smile(x, y, w) return line { "M", x - w / 2, y, "q", w / 2, w * 0.55, w, 0 } end

function laugh(x, y, w) return shape({ "M", x - w / 2, y, "h", w, "c 0", w * 0.8, -w, w * 0.8, -w, "0Z" }, "red") end

-- Eyes `apart` from the middle, with cheeks beneath them.
function gaze(x, y, apart)
  return {
    eye(x - apart, y), eye(x + apart, y),
    oval(x - apart - 24, y + 38, 18, 13, "rose"), oval(x + apart + 24, y + 38, 18, 13, "rose"),
  }
end

function face(x, y, scale) return put(x, y, { gaze(0, 0, 42), laugh(0, 24, 46) }, scale) end

-- For things too small to have cheeks.
function smallFace(x, y, apart)
  return { dot(x - apart, y, 7), dot(x + apart, y, 7), smile(x, y + apart * 0.65, apart * 1.3) }
end

-- A body as lines on white. They are black unless `ink` is given.
function uncoloured(body, ink)
  return (flatten(body):gsub('="(#%x+)"', function(colour)
    return colour == palette.ink and '="' .. (ink or "#000000") .. '"' or '="#ffffff"'
  end))
end
