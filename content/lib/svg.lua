-- Functions that give SVG text. Wherever one takes a body, that is a string or a list of bodies.

function flatten(body)
  if type(body) ~= "table" then return body and tostring(body) or "" end
  local parts, last = {}, 0
  for key in next, body do last = math.max(last, math.tointeger(key) or fail('"%s" does not belong in a body', key)) end
  for i = 1, last do parts[i] = flatten(body[i]) end
  return table.concat(parts)
end

local function paint(colour) return palette[colour] or colour end

-- In attributes, _ stands for -, a list is joined with spaces, and a colour may be a name of the palette.
function element(tag, attributes, body)
  local parts = { "<", tag }
  for key, value in pairs(attributes or {}) do
    if type(value) == "table" then value = table.concat(value, " ") end
    if key == "fill" or key == "stroke" or key:find "color$" then value = paint(value) end
    if value then parts[#parts + 1] = (' %s="%s"'):format(key:gsub("_", "-"), value) end
  end
  return table.concat(parts) .. (body and ">" .. flatten(body) .. "</" .. tag .. ">" or "/>")
end

function group(attributes, body) return element("g", attributes, body) end
function rect(x, y, w, h, fill, more)
  return element("rect", with({ x = x, y = y, width = w, height = h, fill = fill }, more))
end
function circle(x, y, r, fill, more) return element("circle", with({ cx = x, cy = y, r = r, fill = fill }, more)) end
function ellipse(x, y, rx, ry, fill, more)
  return element("ellipse", with({ cx = x, cy = y, rx = rx, ry = ry, fill = fill }, more))
end
function path(d, fill, more) return element("path", with({ d = d, fill = fill }, more)) end

-- Attributes for a line with round ends and corners.
function pen(colour, width, more)
  return with({ stroke = colour, stroke_width = width, stroke_linecap = "round", stroke_linejoin = "round" }, more)
end

function stroke(d, colour, width, more) return path(d, "none", pen(colour, width, more)) end

-- Path data of a star that points up.
function starPath(x, y, outer, inner, points)
  points = points or 5
  local d = { "M" }
  for i = 0, 2 * points - 1 do
    local angle, radius = i * math.pi / points, i % 2 == 0 and outer or inner or outer / 2
    d[#d + 1] = ("%.2f %.2f"):format(x + radius * math.sin(angle), y - radius * math.cos(angle))
  end
  return table.concat(d, " ") .. "Z"
end

-- Moves a body's origin to x, y. Options: scale, rotate (degrees clockwise), flip, opacity.
function place(x, y, body, options)
  options = options or {}
  local scale = options.scale or 1
  local transform = ("translate(%g %g) rotate(%g) scale(%g %g)"):format(x, y, options.rotate or 0,
    options.flip and -scale or scale, scale)
  return group({ transform = transform, opacity = options.opacity }, body)
end

-- Definitions are named by their content, so they cannot collide, and a picture takes along those it refers to.
local definitions = {}

function define(tag, attributes, body)
  local id = "def" .. host.digest(element(tag, attributes, body)):sub(1, 12)
  definitions[id] = definitions[id] or element(tag, with(attributes, { id = id }), body)
  return "url(#" .. id .. ")"
end

function definitionsOf(svg)
  local found, seen = {}, {}
  local function search(text)
    for id in text:gmatch "url%(#(def%x+)%)" do
      if definitions[id] and not seen[id] then
        seen[id], found[#found + 1] = true, definitions[id]
        search(definitions[id])
      end
    end
  end
  search(svg)
  return element("defs", nil, found)
end

-- A stop is a colour, or {colour, opacity, at = 0..1}.
local function stops(list)
  return each(list, function(stop, i)
    if type(stop) ~= "table" then stop = { stop } end
    return element("stop", { offset = stop.at or (i - 1) / (#list - 1), stop_color = stop[1], stop_opacity = stop[2] })
  end)
end

function vertical(...) return define("linearGradient", { x2 = 0, y2 = 1 }, stops { ... }) end
function horizontal(...) return define("linearGradient", {}, stops { ... }) end
function radial(...) return define("radialGradient", {}, stops { ... }) end

function clipped(shape, body) return group({ clip_path = define("clipPath", {}, shape) }, body) end

local function filtered(primitives, body)
  local region = { x = "-50%", y = "-50%", width = "200%", height = "200%", color_interpolation_filters = "sRGB" }
  return group({ filter = define("filter", region, primitives) }, body)
end

function blurred(radius, body) return filtered(element("feGaussianBlur", { stdDeviation = radius }), body) end

local function paintAlpha(colour, source)
  return element("feFlood", { flood_color = colour }) .. element("feComposite", { in2 = source, operator = "in" })
end

function silhouette(colour, body) return filtered(paintAlpha(colour, "SourceAlpha"), body) end

-- A sticker's edge round any body.
function outlined(colour, width, body)
  local widen = element("feGaussianBlur", { ["in"] = "SourceAlpha", stdDeviation = width / 1.7 })
    .. '<feComponentTransfer result="wide"><feFuncA type="linear" slope="30" intercept="-0.8"/></feComponentTransfer>'
  return filtered(widen .. paintAlpha(colour, "wide"), body) .. flatten(body)
end

-- Dosis, with its capitals centred on x, y. Options: fill, outline (a colour or false), anchor.
function text(words, x, y, size, options)
  options = with({ fill = "white", outline = "ink", anchor = "middle" }, options)
  local escaped = tostring(words):gsub("&", "&amp;"):gsub("<", "&lt;")
  local font = { x = x, y = y + size * 0.36, font_family = "Dosis", font_weight = 800, font_size = size,
    text_anchor = options.anchor }
  return flatten {
    options.outline and element("text", with(font, pen(options.outline, size * 0.2)), escaped),
    element("text", with(font, { fill = options.fill }), escaped),
  }
end

-- The chunky body of buttons and keys, filling the box. Its shadow needs 4 px beside the box and 8 below.
-- Options: radius, rim, lip, gloss (false for none), shadow (false for none).
function slab(x, y, w, h, colour, options)
  local short = math.min(w, h)
  options = with({ radius = math.min(short * 0.3, 40), rim = 5, lip = math.min(short * 0.1, 10) }, options)
  local radius, rim, lip = math.min(options.radius, short / 2), options.rim, options.lip
  local inner = { rx = math.max(radius - rim, 0) }
  local glossInset, glossHeight = rim + math.max(radius * 0.42, 4), math.min(h * 0.22, 34)
  return flatten {
    options.shadow ~= false and blurred(1.6, rect(x + 1, y + 4, w - 2, h, "ink", { rx = radius, opacity = 0.28 })),
    rect(x, y, w, h, "white", { rx = radius }),
    rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, darker(colour), inner),
    rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim - lip, vertical(lighter(colour, 0.1), colour), inner),
    options.gloss ~= false
      and rect(x + glossInset, y + rim + 5, w - 2 * glossInset, glossHeight, "white",
        { rx = glossHeight / 2, opacity = 0.27 }),
  }
end

-- The body, width and height of a picture of the set "noto" (the default) or "fluent".
function iconBody(name, set)
  local body, width, height = host.setPicture(set or "noto", name)
  -- A recipe draws before it names the entry, so the fault travels in the text until it can be reported with both.
  if not body then return ('<!--fault: unknown picture "%s"-->'):format(name), 1, 1 end
  return body, width, height
end

-- The sets use the same ids in many pictures.
local function withOwnIds(body)
  if not body:find(' id="', 1, true) then return body end
  local prefix = "%0i" .. host.digest(body):sub(1, 8)
  return (body:gsub(' id="', prefix):gsub("url%(#", prefix):gsub('href="#', prefix))
end

-- A picture of the sets, centred on x, y. Options: those of `place`, set, recolour = {[old] = new}, edit(body).
function icon(name, x, y, size, options)
  options = options or {}
  local body, width, height = iconBody(name, options.set)
  if options.recolour then body = body:gsub("#%x+", function(old) return paint(options.recolour[old:lower()]) end) end
  if options.edit then body = options.edit(body) end
  local centred = place(-width / 2, -height / 2, withOwnIds(body))
  return place(x, y, centred, with(options, { scale = size / math.max(width, height) }))
end
