-- What the instruments' curved bodies are drawn and laid out with.

local shapes = {}

-- A part that is drawn in the coordinates of the canvas.
function shapes.onCanvas(body, order)
  return { at = { 683, 384 }, size = { 1420, 768 }, order = order, draw = place(-683, -384, body) }
end

function shapes.joined(first, second) return table.move(second, 1, #second, #first + 1, first) end

-- The coloured bead that shows where a string is played, and names its note.
function shapes.bead(x, y, radius, colour, letter)
  return {
    circle(x, y + 3, radius + 3, "ink", { opacity = 0.25 }), circle(x, y, radius + 3, "white"),
    circle(x, y, radius, vertical(lighter(colour, 0.2), darker(colour, 0.1))), text(letter, x, y, radius * 1.25),
  }
end

-- The light behind a pressed key.
function shapes.glow(radius) return circle(0, 0, radius, radial({ "#fff8b8", 1, at = 0.7 }, { "#fff8b8", 0 })) end

local steps = 20

-- Places {x, y, radius} along a smooth curve through the given ones, each with its direction `dx`, `dy`.
local function smoothed(points)
  local function at(i) return points[math.max(1, math.min(#points, i))] end
  local curve = each((#points - 1) * steps + 1, function(n)
    local i, t = (n - 1) // steps + 1, (n - 1) % steps / steps
    local from, to = at(i), at(i + 1)
    local function span(a, b) return math.max(math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2), 1e-6) end
    local function slope(j, axis)
      return (at(j + 1)[axis] - at(j - 1)[axis]) / (span(at(j - 1), at(j)) + span(at(j), at(j + 1))) * span(from, to)
    end
    return each(3, function(axis)
      return from[axis] + (to[axis] - from[axis]) * t * t * (3 - 2 * t)
        + slope(i, axis) * t * (1 - t) ^ 2 - slope(i + 1, axis) * t * t * (1 - t)
    end)
  end)
  for n, point in ipairs(curve) do
    local before, after = curve[math.max(n - 1, 1)], curve[math.min(n + 1, #curve)]
    local angle = math.atan(after[2] - before[2], after[1] - before[1])
    point.dx, point.dy, point.degrees = math.cos(angle), math.sin(angle), math.deg(angle)
  end
  return curve
end

-- Gold goes muddy in the palette's violet shade, so warm colours are shaded with rust.
function shapes.shade(colour, share)
  local isWarm = tonumber(colour:sub(2, 3), 16) > tonumber(colour:sub(6, 7), 16)
  return mix(colour, isWarm and "#9a2f08" or "#1c2070", share)
end

-- A bent tube of changing thickness through the places {x, y, radius}.
function shapes.tube(points)
  local curve, tube = smoothed(points), {}

  -- Path data of a strip along it. Across the tube, -1 is the edge on the left hand and 1 that on the right.
  function tube.strip(from, to)
    local function edge(p, side) return ("%.1f %.1f"):format(p[1] - p.dy * p[3] * side, p[2] + p.dx * p[3] * side) end
    local there = each(curve, function(p) return edge(p, from) end)
    local back = each(#curve, function(n) return edge(curve[#curve + 1 - n], to) end)
    return "M" .. table.concat(shapes.joined(there, back), " ") .. "Z"
  end

  -- Rounded and polished, with the light on the side `lit`.
  function tube.draw(colour, lit)
    local function strip(from, to, fill) return path(tube.strip(from * lit, to * lit), fill) end
    return {
      strip(-1, 1, shapes.shade(colour, 0.36)), strip(-0.8, 0.94, shapes.shade(colour, 0.16)), strip(-0.5, 0.9, colour),
      strip(0.15, 0.76, lighter(colour, 0.3)), strip(0.42, 0.6, lighter(colour, 0.75)),
    }
  end

  -- Puts `draw(radius)` on it with x along the tube, at a place counted like those given: 2.5 lies between two.
  function tube.at(index, draw)
    local p = curve[math.floor((index - 1) * steps + 1.5)]
    return place(p[1], p[2], draw(p[3]), { rotate = p.degrees })
  end

  function tube.ring(index, colour, width)
    return tube.at(index, function(r)
      return rect(-width / 2, -r - 4, width, 2 * r + 8,
        vertical(darker(colour, 0.15), lighter(colour, 0.5), darker(colour, 0.15)),
        { rx = math.min(width / 2, 6) })
    end)
  end

  -- The height of its middle where it last passes x.
  function tube.heightAt(x)
    for n = #curve, 2, -1 do
      local a, b = curve[n - 1], curve[n]
      if (a[1] - x) * (b[1] - x) <= 0 then return a[2] + (b[2] - a[2]) * (x - a[1]) / (b[1] - a[1]) end
    end
    fail("the tube does not pass %g", x)
  end

  return tube
end

return shapes
