-- Declares an instrument's pictures and notes, and the layout that src/instruments/keys/layout.h builds it from.
--
--   instrument { name = "xylophone1", ambience = "clouds", backdrop = BODY, keys = { KEY, ... }, parts = { pipes = {...} } }
--
-- The backdrop holds the setting and the instrument's body. What of the body must cover the ambience or a moving part
-- goes in the parts called `frame`, which are added with the keys. A key or a part is
--   at = {x, y}      its middle on the canvas
--   size = {w, h}    what it is drawn within, around 0, 0, with a margin for shadows
--   draw             a body; for a button key, a function of `pressed` that gives one
--   rotate, order    degrees clockwise, and its place in the order of drawing and of hitting
-- and a key also has
--   sound            its source
--   hit = {w, h}     what takes presses, if not `size`; with `round = true`, the ellipse inside that
--   taper            the height of `hit` at its right end, as a share of that at its left

local ambiences = { none = 0, clouds = 1, sunny = 2, underwater = 3, leaves = 4, sparkles = 5 }
local margin = 12

local function outlineOf(key)
  local w, h = table.unpack(key.hit or key.size)
  w, h = w / 200, h / 200
  local right = h * (key.taper or 1)
  if not key.round then return { { -w, -h }, { w, -right }, { w, right }, { -w, h } } end
  return each(20, function(i) return { w * math.cos(i * math.pi / 10), h * math.sin(i * math.pi / 10) } end)
end

local function declarePiece(name, piece)
  local w, h = piece.size[1] + 2 * margin, piece.size[2] + 2 * margin
  local function declare(pictureName, body)
    picture { name = pictureName, view = { -w / 2, -h / 2, w, h }, svg = body, trim = true }
    return pictureName
  end
  local isButton = type(piece.draw) == "function"
  return {
    at = toWorld(piece.at), rotation = -(piece.rotate or 0), order = piece.order or 0,
    picture = declare(name, isButton and piece.draw(false) or piece.draw),
    pressed = isButton and declare(name .. "_pressed", piece.draw(true)) or nil,
  }
end

return function(fields)
  checkFields(fields, "name ambience backdrop keys parts")
  local folder = "instruments/" .. fields.name .. "/"
  backdrop { name = folder .. "backdrop", svg = fields.backdrop }

  local layout = { ambience = ambiences[fields.ambience or "none"] or fail("unknown ambience %s", fields.ambience), parts = {} }
  layout.keys = each(fields.keys, function(key, number)
    checkFields(key, "at size draw rotate order sound hit round taper")
    local name = folder .. "key" .. number
    sound { name = name, key.sound }
    return with(declarePiece(name, key), { sound = name, outline = outlineOf(key) })
  end)
  for list, parts in pairs(fields.parts or {}) do
    layout.parts[list] = each(parts, function(part, number) return declarePiece(folder .. list .. number, part) end)
  end
  data { name = folder .. "layout", value = layout }
end
