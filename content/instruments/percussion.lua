-- What the three drums share.

local common = require "common"

local percussion = {}

-- A key that squashes when it is hit. `draw(hit)` gives its body; a `swing` in degrees rocks it instead.
function percussion.key(fields)
  local w, h = table.unpack(fields.size)
  return {
    at = fields.at, rotate = fields.rotate, round = fields.round, sound = fields.sound,
    hit = fields.size, size = { w + 70, h + 70 },
    draw = function(hit)
      local body = outlined(hit and "#fff27a" or "white", hit and 9 or 5, fields.draw(hit))
      if not hit then return body end
      return group({ transform = fields.swing and ("rotate(%g)"):format(fields.swing)
        or ("translate(0 %g) scale(1.05 0.93)"):format(h * 0.035) }, body)
    end,
  }
end

-- A drum's skin, seen from above and in front. It ripples when it is hit.
function percussion.skin(y, rx, ry, hoop, hit, colour)
  colour = hit and "#fff3a8" or colour or "cream"
  return {
    ellipse(0, y + 10, rx, ry, darker(hoop, 0.2)), ellipse(0, y, rx, ry, hoop),
    ellipse(0, y, rx - 10, ry - 7, radial(lighter(colour, 0.6), { colour, at = 0.7 }, darker(colour, 0.08))),
    hit and each(3, function(i) return ellipse(0, y, rx * i / 4.2, ry * i / 4.4, "none", pen("orange", 6 - i)) end),
  }
end

-- Path data of a wall that runs from an ellipse at `top` down to one at `bottom`, each as flat as `flatness`.
function percussion.wall(top, topRadius, bottom, bottomRadius, flatness)
  return { "M", -topRadius, top, "L", -bottomRadius, bottom, "A", bottomRadius, bottomRadius * flatness, 0, 0, 0,
    bottomRadius, bottom, "L", topRadius, top, "Z" }
end

-- A stripe round the front of a drum.
function percussion.band(y, radius, flatness, colour, width, more)
  return stroke({ "M", -radius, y, "A", radius, radius * flatness, 0, 0, 0, radius, y }, colour, width, more)
end

function percussion.cymbal(rx, ry, colour)
  return {
    ellipse(0, 6, rx, ry, darker(colour, 0.25)), ellipse(0, 0, rx, ry, common.tube(colour)),
    each(3, function(i)
      return ellipse(0, 0, rx * (0.25 + i * 0.2), ry * (0.25 + i * 0.2), "none", pen(darker(colour, 0.15), 2))
    end),
    path({ "M", -rx / 4, 0, "Q0", -ry * 1.1, rx / 4, 0, "Q0", ry * 0.45, -rx / 4, "0Z" },
      common.tube(lighter(colour, 0.2)),
      pen(darker(colour, 0.2), 2)),
    rect(-8, -ry * 0.55 - 14, 16, 20, "ink", { rx = 6 }),
  }
end

return percussion
