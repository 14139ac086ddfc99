-- The dolls' way of drawing: softly shaded shapes with an edge in their own colour.
--
-- Everything that a doll wears is drawn in her coordinates: x = 0 is her middle, her hair reaches up to y = -278, her
-- chin is at -46, her waist at 66, and she stands on 275.

local D = { gold = "#ffc933", silver = "#d5dcec", snow = "#fbfaff", coal = "#443a63", leather = "#96582f" }

function D.edge(colour) return darker(colour, 0.36) end

local roundness = horizontal({ "white", 0.2 }, { "white", 0, at = 0.35 }, { "ink", 0, at = 0.62 }, { "ink", 0.17 })

-- `inside` is painted on the shape, under its shading.
function D.shape(d, colour, inside)
  return flatten {
    path(d, colour), inside and clipped(path(d), inside), path(d, roundness, pen(D.edge(colour), 2.6)),
  }
end

function D.oval(x, y, rx, ry)
  ry = ry or rx
  return { "M", x - rx, y, "a", rx, ry, "0 1 0", 2 * rx, "0a", rx, ry, "0 1 0", -2 * rx, "0Z" }
end

function D.box(x, y, w, h, r)
  return { "M", x + r, y, "H", x + w - r, "q", r, 0, r, r, "V", y + h - r, "q", 0, r, -r, r, "H", x + r,
    "q", -r, 0, -r, -r, "V", y + r, "q", 0, -r, r, -r, "Z" }
end

function D.ball(x, y, r, colour, inside)
  return D.shape(D.oval(x, y, r), colour, inside)
    .. ellipse(x - r * 0.32, y - r * 0.4, r * 0.26, r * 0.2, "white", { opacity = 0.55 })
end

-- A thick line with an edge.
function D.cord(d, colour, width, more)
  return stroke(d, D.edge(colour), width + 5, more) .. stroke(d, colour, width, more)
end

function D.crease(d, width) return stroke(d, "ink", width or 2.5, { opacity = 0.18 }) end
function D.shine(d, width) return stroke(d, "white", width or 5, { opacity = 0.5 }) end
function D.both(body) return flatten { body, place(0, 0, body, { flip = true }) } end

-- Closes the right half of an outline, written with absolute M, L, Q and C, with its mirror image.
function D.mirror(half)
  half = type(half) == "table" and table.concat(half, " ") or half
  local back, previous = {}, nil
  for command, numbers in half:gmatch "(%u)([^%u]+)" do
    local points = {}
    for x, y in numbers:gmatch "(%-?[%d.]+)%s*(%-?[%d.]+)" do table.insert(points, 1, -tonumber(x) .. " " .. y) end
    local last = table.remove(points, 1)
    if previous then table.insert(back, 1, command .. table.concat(points, " ") .. " " .. previous) end
    previous = last
  end
  return half .. "L" .. previous .. table.concat(back) .. "Z"
end

-- Path data that runs round an ellipse in `count` bumps, clockwise between two angles from the top.
function D.bumps(x, y, rx, ry, count, from, to)
  from, to = from or 0, to or 360
  local d, radius = {}, math.rad(to - from) * (rx + ry) / count * 0.3
  for i = 0, count do
    local angle = math.rad(from + (to - from) * i / count)
    d[i + 1] = (i == 0 and "M" or ("A%.1f %.1f 0 0 1 "):format(radius, radius))
      .. ("%.1f %.1f"):format(x + rx * math.sin(angle), y - ry * math.cos(angle))
  end
  return table.concat(d) .. "Z"
end

function D.fluff(x, y, rx, ry, colour, count) return D.shape(D.bumps(x, y, rx, ry, count or 9), colour) end

D.heartPath = "M0 9C-16-2-10-14 0-6C10-14 16-2 0 9Z"
function D.heart(x, y, size, colour) return place(x, y, path(D.heartPath, colour), { scale = size / 20 }) end
function D.star(x, y, r, colour) return path(starPath(x, y, r), colour, pen(colour, r / 4)) end

function D.flower(x, y, r, colour)
  return D.fluff(x, y, r * 0.68, r * 0.68, colour, 6) .. circle(x, y, r * 0.34, "yellow", pen("#d99a1c", 1.5))
end

function D.bow(x, y, width, colour, print)
  local loop = D.shape("M0 0C14-26 44-38 50-22Q56 0 50 22C44 38 14 26 0 0Z", colour,
    { print, D.crease "M10-4L30-12M10 4L30 10" })
  return place(x, y, { D.both(loop), D.shape(D.box(-11, -13, 22, 26, 9), colour) }, { scale = width / 106 })
end

function D.buttons(x, from, to, count, colour)
  return flatten(each(count, function(i)
    return circle(x, from + (to - from) * (i - 1) / (count - 1), 4.5, colour, pen(D.edge(colour), 1.5))
  end))
end

function D.band(y, height, colour) return rect(-250, y, 500, height, colour) end

function D.rainbow(y, height)
  return flatten(each({ "red", "orange", "yellow", "green", "blue", "purple" }, function(colour, i)
    local top = y + (i - 1) * height
    return path({ "M-150", top - 20, "Q0", top + 20, 150, top - 20, "v200H-150Z" }, colour)
  end))
end

-- Prints: each takes a colour and covers whatever it is painted inside.
local function printed(size, motif)
  return function(colour)
    local tile = define("pattern", { width = size, height = size, patternUnits = "userSpaceOnUse" }, motif(colour))
    return rect(-300, -420, 600, 720, tile)
  end
end

local function staggered(size, motif)
  return printed(size, function(colour)
    return place(size / 4, size / 4, motif(colour)) .. place(size * 0.75, size * 0.75, motif(colour))
  end)
end

D.dots = staggered(32, function(colour) return circle(0, 0, 5, colour) end)
D.spots = staggered(60, function(colour) return circle(0, 0, 10, colour) end)
D.seeds = staggered(44, function(colour) return path("M0-6Q7 5 0 6Q-7 5 0-6Z", colour) end)
D.stars = staggered(44, function(colour) return D.star(0, 0, 7, colour) end)
D.hearts = staggered(42, function(colour) return D.heart(0, 0, 16, colour) end)
D.daisies = staggered(48, function(colour) return path(D.bumps(0, 0, 6, 6, 5), colour) .. circle(0, 0, 3, "orange") end)
D.stripes = printed(24, function(colour) return rect(0, 0, 24, 11, colour) end)
D.pinstripes = printed(22, function(colour) return rect(6, 0, 10, 22, colour) end)
D.checks = printed(26, function(colour)
  return group({ opacity = 0.45 }, rect(0, 0, 13, 26, colour)) .. rect(0, 0, 26, 13, colour, { opacity = 0.45 })
end)
D.scales = printed(24, function(colour)
  return stroke("M0 0a12 12 0 0 0 24 0M-12 12a12 12 0 0 0 24 0a12 12 0 0 0 24 0", colour, 2)
end)

return D
