local C = require "scenery.common"
local S = {}

local function ripples(count, area)
  return C.scatter(count, area, function(x, y)
    return stroke({ "M", x - 24, y, "q12 9 24 0q12 9 24 0" }, "white", 3.5, { opacity = 0.45 })
  end)
end

-- Open water seen from the shore, from y down.
function S.water(y, colour)
  colour = colour or "#3fb8f0"
  return path(C.rolling(y, 5, 170), vertical(lighter(colour, 0.2), darker(colour, 0.12)),
    { stroke = lighter(colour, 0.7), stroke_width = 6 })
    .. ripples(22, { C.left, y + 30, C.width, C.bottom - y - 40 })
end

function S.pond(x, y, width)
  local rx, ry = width / 2, width / 7
  return ellipse(x, y + 2, rx + 12, ry + 9, "#e9dca4") .. ellipse(x, y, rx, ry, vertical("#45b4ee", "#8fdcff"))
    .. ripples(3, { x - rx * 0.7, y - ry * 0.5, rx * 1.4, ry * 0.9 })
end

-- Shafts of light from above.
function S.sunbeams(colour, opacity)
  local fading = vertical({ colour or "white", opacity or 0.28 }, { colour or "white", 0 })
  return C.scatter(7, { C.left, 0, C.width, 0 }, function(x, _, _, dice)
    local width = dice(40, 110)
    return path({ "M", x, C.top - 4, "h", width, "l", width - 150, dice(680, 860), "h", -2.4 * width, "Z" }, fading)
  end)
end

-- The whole view under the sea.
function S.underwater(top, deep)
  return C.band(C.top, C.bottom, vertical(top or "#6fe0f2", deep or "#1f74cf")) .. S.sunbeams()
end

function S.sand(y, colour)
  colour = colour or "#ffe3a3"
  return path(C.rolling(y, 16, 900, y), vertical(colour, mix(colour, "#d99a4e", 0.35)),
    { stroke = lighter(colour, 0.4), stroke_width = 5 })
    .. C.scatter(70, { C.left, y + 30, C.width, C.bottom - y - 30 }, function(x, grainY, _, dice)
      return ellipse(x, grainY, dice(3, 7), dice(2, 3), "#b97f3e", { opacity = 0.22 })
    end)
end

function S.seaweed(x, y, height, colour)
  colour = colour or "#2fc48d"
  return place(x, y, each({ { -9, 0.72, -13 }, { 9, 0.84, 12 }, { 0, 1, 0 } }, function(blade, i)
    return place(blade[1], 0, {
      path("M-3 0C-14-18 1-28-6-46S4-76 0-100C16-80 2-68 8-48S2-20 3 0Z", mix(darker(colour, 0.2), colour, i / 3)),
      stroke("M0-3C-5-20 7-30 1-47S8-72 3-88", lighter(colour, 0.3), 0.9),
    }, { scale = blade[2], rotate = blade[3], flip = i == 2 })
  end), { scale = height / 100 })
end

function S.coral(x, y, height, colour)
  colour = colour or "#ff7f9c"
  local branches = "M0 0V-50Q0-66-12-74V-90M0-50Q16-58 16-84M0-20Q-30-24-32-50V-66"
    .. "M-30-40Q-46-42-50-54M0-14Q34-18 38-46V-62M36-36Q52-38 55-48"
  return place(x, y, { stroke(branches, darker(colour, 0.14), 14), place(-1.5, -1.5, stroke(branches, colour, 10)) },
    { scale = height / 100 })
end

function S.bubble(x, y, size)
  return place(x, y, {
    circle(0, 0, 47, radial({ "white", 0.05, at = 0.55 }, { "white", 0.45 }),
      pen("white", 4, { stroke_opacity = 0.8 })),
    stroke("M-31-12A33 33 0 0 1-10-32", "white", 7),
  }, { scale = size / 100 })
end

return S
