-- The entries `picture`, `backdrop` and `lineArt`.

-- Design pixels to those of a 1920 x 1080 screen.
local fullHd = 1080 / 768

-- What a backdrop covers, in the coordinates of the 1366 x 768 canvas: every window from 4:3 to 20:9.
backdropView = { -171, -129, 1708, 1026 }

-- A point of the canvas in world units, for layouts.
function toWorld(point) return { (point[1] - 683) / 100, (384 - point[2]) / 100 } end

local function bodyOf(fields)
  if fields.template then return readTemplate(fields.template, fields.params) end
  local body = flatten(fields.svg or fail "needs svg, template or icon")
  return body:find "{[{%%]" and expand(body, fields.params) or body
end

local function pair(size) return type(size) == "number" and { size, size } or size end

function pictureJob(fields)
  checkFields(fields, "name svg template icon params size view scale pivot origin border trim")
  if fields.icon then
    local width, height = table.unpack(pair(fields.size or 128))
    local centred = icon(fields.icon, width / 2, height / 2, math.min(width, height), fields.params)
    fields = with(fields, { view = { 0, 0, width, height }, svg = centred })
  end
  local body, ownView = bodyOf(fields)
  local fault = body:match "<!%-%-fault: (.-)%-%->"
  if fault then fail("%s", fault) end

  local view = fields.view or ownView
  local size = pair(fields.size) or view and { view[3], view[4] } or fail "needs a size or a view"
  view = view or { 0, 0, size[1], size[2] }
  local origin = fields.origin
  local root = {
    xmlns = "http://www.w3.org/2000/svg", ["xmlns:xlink"] = "http://www.w3.org/1999/xlink",
    viewBox = view, preserveAspectRatio = "none",
  }
  local border = fields.border
  return {
    svg = element("svg", root, { definitionsOf(body), body }),
    size = size,
    scale = fields.scale or fullHd,
    pivot = origin and { (origin[1] - view[1]) / view[3], (origin[2] - view[2]) / view[4] } or fields.pivot
      or { 0.5, 0.5 },
    border = type(border) == "number" and { border, border, border, border } or border,
    trim = fields.trim,
  }
end

picture = entryKind("picture", pictureJob)

function backdrop(fields) picture(with({ view = backdropView }, fields)) end

lineArt = entryKind("lineArt", function(fields)
  checkFields(fields, "name size lines colours")
  local width, height = table.unpack(pair(fields.size or fail "needs a size"))
  local function onPaper(body)
    return body and pictureJob { size = fields.size, svg = { rect(0, 0, width, height, "white"), body } }
  end
  return {
    lines = onPaper(fields.lines) or fail "needs lines", colours = onPaper(fields.colours),
    ink = each(3, function(i) return tonumber(palette.ink:sub(2 * i, 2 * i + 1), 16) end),
  }
end)
