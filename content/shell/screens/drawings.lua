-- Drawings that several recipes share. Each is centred on the origin.

local D = {}

function D.quaver(x, y, size, colour, angle)
  return place(x, y, {
    ellipse(-16, 30, 23, 18, colour, { transform = "rotate(-20 -16 30)" }),
    path("M-5 28V-48H6C10-28 40-28 34 6C28-12 16-14 6-17V28Z", colour, pen(colour, 3)),
    ellipse(-23, 24, 8, 4, "white", { opacity = 0.5, transform = "rotate(-30 -23 24)" }),
  }, { scale = size / 100, rotate = angle })
end

function D.mallet(x, y, length, angle, colour)
  return place(x, y, {
    stroke({ "M0 0V", -length }, "#9a6238", 8), stroke({ "M-1 0V", -length }, "#e3b273", 4),
    circle(0, -length, 13, colour), circle(-4, -length - 4, 4, "white", { opacity = 0.6 }),
  }, { rotate = angle })
end

-- 200 wide and 140 high.
function D.xylophone()
  return {
    stroke("M-96-42L96-22M-96 42L96 22", "#9a6238", 11),
    each({ "red", "orange", "yellow", "green", "blue", "purple" }, function(colour, i)
      local x, half = -105 + i * 30, 74 - i * 6
      return {
        rect(x - 13, -half, 26, 2 * half, darker(colour), { rx = 9 }), rect(x - 13, -half, 26, 2 * half - 6, colour, { rx = 9 }),
        rect(x - 8, -half + 22, 5, half * 0.8, "white", { rx = 2.5, opacity = 0.35 }),
        each({ -1, 1 }, function(side) return circle(x, side * (half - 15) - 3, 3.5, "white") end),
      }
    end),
  }
end

-- 150 wide and 200 high.
function D.harp()
  local frame = "M-52 84V-78C-30-104-8-72 14-58S50-52 62-66L-30 84"
  return {
    each({ { -36, -82, 78 }, { -21, -80, 62 }, { -6, -72, 40 }, { 9, -60, 16 }, { 24, -54, -8 }, { 39, -54, -32 } }, function(string, i)
      return stroke({ "M", string[1], string[2], "V", string[3] }, darker(bright(i + i // 5), 0.08), 4.5)
    end),
    stroke(frame, "#c9801c", 19), path("M58-66L72-56-4 88H-34Z", "#c9801c", pen("#c9801c", 8)),
    place(-2, -2, { stroke(frame, "#ffc53d", 12), path("M59-64L68-56-6 86H-30Z", "#ffc53d") }),
    stroke("M-56 56V-60", "#fff0b0", 3.5),
    circle(-54, -84, 16, "#c9801c"), circle(-55, -85, 12.5, "#ffc53d"), circle(-55, -85, 6, "red"),
    rect(-72, 80, 88, 20, "#9a6238", { rx = 9 }), rect(-66, 83, 76, 5, "#c98a4b", { rx = 2.5 }),
  }
end

-- 200 wide and 130 high.
function D.piano()
  return {
    rect(-100, -62, 200, 128, darker("purple"), { rx = 22 }), rect(-100, -62, 200, 120, "purple", { rx = 22 }),
    each(4, function(i) return circle(-98 + i * 20, -42, 6.5, bright(i)) end),
    stroke("M24-48H80M24-37H80", darker("purple"), 5),
    each(6, function(i) return { rect(-119 + i * 30, -22, 28, 76, "#d9d3ea", { rx = 6 }), rect(-119 + i * 30, -22, 28, 69, "white", { rx = 6 }) } end),
    each({ 1, 2, 4, 5 }, function(i) return rect(-99 + i * 30, -24, 18, 44, "ink", { rx = 5 }) end),
  }
end

function D.eyes(x, y, apart, size)
  return each({ -1, 1 }, function(side)
    return { ellipse(x + side * apart, y, size * 0.75, size, "ink"), circle(x + side * apart + size * 0.22, y - size * 0.4, size * 0.3, "white") }
  end)
end

return D
