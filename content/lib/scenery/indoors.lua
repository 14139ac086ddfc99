local C = require "scenery.common"
local S = {}

local wallpapers = {
  plain = function() end,
  stripes = function(colour) return rect(0, 0, 48, 96, colour) end,
  dots = function(colour) return circle(24, 24, 9, colour) .. circle(72, 72, 9, colour) end,
  stars = function(colour) return path(starPath(24, 24, 11) .. starPath(72, 72, 11), colour, pen(colour, 3)) end,
}

-- The whole view, papered with "plain", "stripes", "dots" or "stars".
function S.wall(colour, paper)
  local motif = wallpapers[paper or "stripes"](lighter(colour, 0.3))
  return flatten {
    C.band(C.top, C.bottom, colour),
    motif and C.band(C.top, C.bottom,
      define("pattern", { width = 96, height = 96, patternUnits = "userSpaceOnUse" }, motif)),
  }
end

-- Boards in perspective from y down, under a skirting board (a colour, or false).
function S.floor(y, colour, skirting)
  colour = colour or "#eab676"
  return flatten {
    C.band(y + 4, C.bottom, vertical(darker(colour, 0.1), { colour, at = 0.4 }, lighter(colour, 0.1))),
    each(24, function(i)
      local near, far = (i - 12.5) * 150, (i - 12.5) * 96
      return path({ "M", 683 + far, y, "h96L", 833 + near, C.bottom + 4, "h-150Z" }, i % 2 == 0 and "white" or "none",
        { fill_opacity = 0.09, stroke = darker(colour, 0.3), stroke_opacity = 0.35, stroke_width = 2 })
    end),
    C.band(y + 4, y + 14, vertical({ "ink", 0.18 }, { "ink", 0 })),
    skirting ~= false and { C.band(y - 22, y - 4, skirting or "cream"), C.band(y - 22, y - 24, "white") },
  }
end

-- Centred on x, y, with a view of the hills.
function S.window(x, y, width, height, curtain)
  curtain = curtain or "pink"
  local w, h = width / 2, height / 2
  local outdoors = require "scenery.outdoors"
  local drape = {
    path({ "M", -w - 26, -h - 22, "h", w * 0.75, "Q", -w * 0.5, 0, -w + 4, h * 0.35, "Q", -w + 24, h * 0.8, -w + 18,
      h + 22, "h-44Z" }, curtain),
    stroke({ "M", -w * 0.75, -h - 16, "Q", -w * 0.75, -h * 0.2, -w - 6, h * 0.3 }, darker(curtain, 0.12), 4),
    rect(-w - 29, h * 0.3, 38, 13, "yellow", { rx = 6 }),
  }
  return place(x, y, {
    rect(-w - 12, -h - 12, width + 24, height + 24, "white", { rx = 14 }),
    clipped(rect(-w, -h, width, height, nil, { rx = 6 }), {
      rect(-w, -h, width, height, vertical("#62c0ff", "#d6f1ff")), outdoors.cloud(w * 0.35, -h * 0.5, w * 0.75),
      ellipse(-w * 0.5, h, w * 1.1, h * 0.55, "#b0e698"), ellipse(w * 0.6, h * 1.1, w * 1.1, h * 0.55, "#7fd56f"),
      outdoors.tree(-w * 0.35, h * 0.75, h * 0.7),
    }),
    stroke({ "M0", -h, "V", h, "M", -w, 0, "H", w }, "white", 8),
    drape, place(0, 0, drape, { flip = true }),
    stroke({ "M", -w - 38, -h - 24, "H", w + 38 }, "wood", 11),
  })
end

-- A board whose top is at y, with pictures of the sets standing on it.
function S.shelf(x, y, width, things, size)
  things, size = things or {}, size or 76
  return flatten {
    each({ -1, 1 }, function(side)
      return rect(x + side * width * 0.34 - 6, y + 10, 12, 26, darker("wood", 0.15), { rx = 5 })
    end),
    each(things, function(name, i)
      return icon(name, x + width * ((i - 0.5) / #things - 0.5), y - size * 0.46, size)
    end),
    rect(x - width / 2, y, width, 16, vertical(lighter("wood", 0.25), "wood"), { rx = 7 }),
  }
end

function S.rug(x, y, width, colour)
  colour = colour or "teal"
  local function ring(share, fill, more) return ellipse(x, y, width / 2 * share, width / 9 * share, fill, more) end
  return flatten {
    place(0, 5, ring(1, darker(colour, 0.2))), ring(1, colour), ring(0.86, lighter(colour, 0.45)),
    ring(0.68, lighter(colour, 0.25)),
    ring(0.93, "none", pen("white", 3, { stroke_dasharray = "10 14" })),
  }
end

-- A string of flags that sags between two points at the height y.
function S.bunting(from, to, y, sag)
  sag = sag or 50
  local count = (to - from) // 62
  return flatten {
    each(count, function(i)
      local t = (i - 0.5) / count
      local slope = math.deg(math.atan(4 * sag * (1 - 2 * t), to - from))
      return place(from + (to - from) * t, y + 4 * sag * t * (1 - t),
        path("M-22 2H22L0 48Z", bright(i), pen(bright(i), 4)), { rotate = slope })
    end),
    stroke({ "M", from, y, "Q", (from + to) / 2, y + 2 * sag, to, y }, "white", 4),
  }
end

-- A beam from x, y that lights a pool on the floor.
function S.spotlight(x, y, poolX, poolY, width, colour)
  colour = colour or "#fff3b0"
  local half = width / 2
  return path({ "M", x - 14, y, "h28L", poolX + half, poolY, "h", -width, "Z" },
    vertical({ colour, 0.42 }, { colour, 0.04 }))
    .. ellipse(poolX, poolY, half * 1.1, width / 7, radial({ colour, 0.5, at = 0.6 }, { colour, 0 }))
end

-- A theatre's curtains: tied back at both sides down to y, with a valance along the top.
function S.curtains(y, colour)
  colour = colour or "#ee3f5b"
  local fold = horizontal(darker(colour, 0.28), { lighter(colour, 0.08), at = 0.55 }, darker(colour, 0.12))
  local side = {
    each(7, function(i)
      local top, tie, foot = 235 - (i - 1) * 62, 80 - (i - 1) * 38, 135 - (i - 1) * 46
      return path({
        "M", top, C.top - 4, "C", top, 200, tie + 70 - i * 9, 380, tie, 450, "Q", foot, 520, foot, y,
        "q-24 16-52 0L", C.left - 60, y, "V", C.top - 4, "Z",
      }, i % 2 == 0 and darker(colour, 0.16) or colour, { stroke = darker(colour, 0.3), stroke_width = 2 })
    end),
    stroke({ "M", C.left, 425, "Q-20 480 82 450" }, "yellow", 15), stroke("M78 452v42", "yellow", 5),
    path("M78 486l13 38h-26Z", "yellow", pen("yellow", 5)),
  }
  return flatten {
    side, place(1366, 0, side, { flip = true }),
    each(9, function(i)
      local from = 683 + (i - 5.5) * 200
      return path({ "M", from, C.top - 4, "V24q100 84 200 0V", C.top - 4, "Z" }, fold)
        .. stroke({ "M", from, 24, "q100 84 200 0" }, "yellow", 8)
    end),
  }
end

return S
