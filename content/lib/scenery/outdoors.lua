local C = require "scenery.common"
local S = {}

function S.sky(top, low, horizon)
  local lowAt = ((horizon or 470) - C.top) / (C.bottom - C.top)
  return C.band(C.top, C.bottom, vertical(top or "#56b9ff", { low or "#d6f1ff", at = lowAt }))
end

function S.cloud(x, y, width, colour)
  local shape = { rect(-100, -10, 200, 56, nil, { rx = 28 }), circle(-42, -14, 38), circle(18, -26, 50),
    circle(60, 4, 32) }
  colour = colour or "white"
  local shaded = { rect(-100, -80, 200, 130, mix(colour, "#9cc8f5", 0.28)),
    place(-3, -11, group({ fill = colour }, shape), { scale = 1.04 }) }
  return place(x, y, clipped(shape, shaded), { scale = width / 200 })
end

function S.sun(x, y, size)
  return place(x, y, {
    path(starPath(0, 0, 92, 68, 12), "#ffb92e", pen("#ffb92e", 12)),
    circle(0, 0, 64, vertical("#fff07a", "yellow")),
    each({ -1, 1 }, function(side)
      return { ellipse(side * 22, -10, 6.5, 9, "ink"), circle(side * 22 + 2, -14, 2.5, "white"),
        ellipse(side * 39, 12, 11, 8, "#ff9d7a", { opacity = 0.75 }) }
    end),
    stroke("M-19 15Q0 38 19 15", "ink", 5.5),
  }, { scale = size / 200 })
end

function S.rainbow(x, y, radius, opacity)
  local width = radius * 0.055
  return group({ opacity = opacity or 0.8 },
    each({ "red", "orange", "yellow", "green", "blue", "purple" }, function(colour, i)
    local r = radius - (i - 1) * width
    return path({ "M", x - r, y, "A", r, r, 0, 0, 1, x + r, y }, "none",
      { stroke = lighter(colour, 0.25), stroke_width = width + 0.6 })
  end))
end

function S.stars(count, lowest, colour)
  return C.scatter(count, { C.left, C.top, C.width, lowest - C.top }, function(x, y, i, dice)
    local size = dice(4, 12)
    return path(starPath(x, y, size, size * 0.42, 4 + i % 2), colour or "#fff6c2", { opacity = dice(0.45, 1) })
  end)
end

function S.mountains(y, height, colour)
  colour = colour or "#a9c8f2"
  return C.scatter(6, { C.left, y, C.width, 0 }, function(x, _, _, dice)
    local shape = path "M-130 0L-12-94Q0-104 12-94L130 0V60H-130Z"
    return place(x, y, clipped(shape, {
      rect(-130, -110, 260, 170, colour),
      path("M-50-110V-62L-30-72-17-61-2-73 14-62 27-73 50-62V-110Z", "white", { opacity = 0.9 }),
      path("M0-104L8-60-4-30 20 60H130V-104Z", "ink", { opacity = 0.07 }),
    }), { scale = height / 100 * dice(0.65, 1) })
  end)
end

-- One rolling field that runs to the bottom.
function S.hill(y, colour, height, phase)
  local d = C.rolling(y, height or 30, 1250, phase or y)
  return path(d, vertical(colour, darker(colour, 0.05)), { stroke = lighter(colour, 0.22), stroke_width = 5 })
end

-- Fields behind one another, from the horizon at y down.
function S.hills(y, colours)
  colours = colours or { "#b7e89f", "#93de7c", "#72cf68" }
  return flatten(each(colours, function(colour, i)
    return S.hill(y + (i - 1) * (768 - y) / (#colours + 0.4), colour, 40 - 6 * i, i * 2.3)
  end))
end

function S.fence(from, to, y, colour)
  colour = colour or "cream"
  local count = math.max(1, (to - from) // 42)
  return flatten {
    each({ 50, 22 }, function(up)
      return rect(from - 18, y - up, to - from + 36, 10, mix(colour, "wood", 0.35), { rx = 4 })
    end),
    each(count + 1, function(i)
      return place(from + (i - 1) * (to - from) / count, y, {
        C.shadow(0, 0, 36), path("M-11 0V-60L0-73 11-60V0Z", colour, pen(colour, 3)),
        rect(7, -60, 5, 61, "wood", { opacity = 0.2 }),
      })
    end),
  }
end

local function foliage(blobs, colour)
  local function layer(dx, dy, shrink)
    return each(blobs, function(b) return circle(b[1] + dx, b[2] + dy, b[3] * shrink) end)
  end
  return {
    group({ fill = mix(colour, "#12633f", 0.38) }, layer(0, 0, 1)),
    group({ fill = colour }, layer(-1.5, -3.5, 0.88)),
    group({ fill = mix(colour, "#f2ff9e", 0.3) }, each(3, function(i)
      local b = blobs[i]
      return ellipse(b[1] - b[3] * 0.25, b[2] - b[3] * 0.5, b[3] * 0.4, b[3] * 0.24)
    end)),
  }
end

-- Options: leaves and fruit, both colours.
function S.tree(x, y, height, options)
  options = options or {}
  return place(x, y, {
    C.shadow(0, 0, 62),
    path("M-10 0Q-5-10-5-45H5Q5-10 10 0Q0 3-10 0Z", "#9a6238"), path("M1-45H5Q5-10 10 0L4 1.2Q1-14 1-45Z", "#7f4d2b"),
    foliage({ { 0, -78, 22 }, { -22, -61, 20 }, { 22, -62, 20 }, { -11, -47, 17 }, { 12, -47, 17 }, { 0, -60, 20 } },
      options.leaves or "#5cc24e"),
    options.fruit and each({ { -26, -56 }, { -7, -72 }, { 12, -80 }, { 25, -58 }, { 6, -52 }, { -11, -46 } },
      function(at)
      return circle(at[1], at[2], 3.8, options.fruit) .. circle(at[1] - 1.2, at[2] - 1.2, 1, "white", { opacity = 0.7 })
    end),
  }, { scale = height / 100 })
end

function S.pine(x, y, height, colour)
  colour = colour or "#2fae6e"
  return place(x, y, {
    C.shadow(0, 0, 46), rect(-5, -20, 10, 21, "#8a5632", { rx = 2 }),
    each(3, function(i)
      local half, base, tier = 37 - i * 7, 4 - i * 21, mix(darker(colour, 0.2), lighter(colour, 0.12), i / 3)
      return path({ "M", -half, base, "L0", base - 38, half, base, "Q0", base + 9, -half, base, "Z" }, tier,
        pen(tier, 5))
    end),
  }, { scale = height / 100 })
end

function S.bush(x, y, width, colour, blossom)
  return place(x, y, {
    C.shadow(0, 0, 104),
    clipped(rect(-60, -60, 120, 61, nil, { rx = 10 }),
      foliage({ { -2, -25, 26 }, { -29, -13, 20 }, { 28, -14, 21 }, { 0, -8, 22 } }, colour or "#4dbb55")),
    blossom and each({ { -32, -14 }, { -10, -32 }, { 12, -18 }, { 32, -20 }, { -8, -10 } }, function(at)
      return S.blossom(at[1], at[2], 10, blossom)
    end),
  }, { scale = width / 100 })
end

function S.blossom(x, y, size, colour)
  local petals = each(5, function(i)
    return circle(28 * math.sin(i * 1.2566), -28 * math.cos(i * 1.2566), 22, colour)
  end)
  return place(x, y, { petals, circle(0, 0, 17, colour == "yellow" and "orange" or "yellow") }, { scale = size / 100 })
end

function S.flower(x, y, height, colour)
  return place(x, y, {
    stroke("M0 0Q-5-35 0-70", "#3a9e47", 6),
    path("M-1-12Q6-42 30-38Q26-14-1-12ZM-2-20Q-10-46-30-42Q-26-22-2-20Z", "#48b352"),
    S.blossom(0, -74, 58, colour),
  }, { scale = height / 100 })
end

function S.flowers(count, area)
  local colours = { "white", "pink", "yellow", "red", "white", "purple" }
  return C.scatter(count, area, function(x, y, i, dice)
    return S.flower(x, y, dice(36, 56), colours[i % #colours + 1])
  end)
end

function S.grass(count, area, colour)
  return C.scatter(count, area, function(x, y, i, dice)
    local tuft = path("M-9 0Q-11-11-18-17Q-7-15-4-6Q-4-18 1-27Q5-16 4-6Q9-14 17-15Q10-9 9 0Z", colour or "#3fa94c",
      { opacity = 0.45 })
    return place(x, y, tuft, { scale = dice(0.6, 1.1), flip = i % 2 == 0 })
  end)
end

function S.rock(x, y, width, colour)
  colour = colour or "#a9b0c4"
  local shape = path "M-50-4Q-50-30-28-44Q-4-60 22-46Q48-34 50-6Q50 2 0 2T-50-4Z"
  return place(x, y, {
    C.shadow(0, 0, 116), group({ fill = darker(colour, 0.18) }, shape),
    clipped(shape, place(-9, -8, group({ fill = colour }, shape))),
    stroke("M-32-30Q-22-43-6-44", lighter(colour, 0.4), 5),
  }, { scale = width / 100 })
end

-- A broad leaf that grows from x, y at an angle clockwise from straight up.
function S.leaf(x, y, length, angle, colour)
  colour = colour or "#2fa860"
  return place(x, y, {
    path("M0 0C-34-22-28-72 0-100C28-72 34-22 0 0Z", colour), path("M0 0V-100C28-72 34-22 0 0Z", darker(colour, 0.13)),
    stroke("M0 2V-88M0-18L-14-33M0-18L14-33M0-38L-15-54M0-38L15-54M0-58L-10-71M0-58L10-71", lighter(colour, 0.3), 1.3),
  }, { scale = length / 100, rotate = angle })
end

-- A fan of leaves, leaning by `angle`.
function S.plant(x, y, size, angle, colour)
  colour = colour or "#2fa860"
  return flatten(each({ -68, 68, -36, 36, 0 }, function(spread, i)
    return S.leaf(x, y, size * (1 - math.abs(spread) / 300), (angle or 0) + spread,
      mix(darker(colour, 0.15), mix(colour, "#c8f56a", 0.25), i / 5))
  end))
end

function S.vine(x, length, colour)
  colour = colour or "#3c9d4e"
  local function at(i) return x + 12 * math.sin(i * 0.9 + x), C.top + i * 30 end
  local count = (length - C.top) // 30
  return flatten {
    stroke("M" .. table.concat(each(count + 1, function(i) return ("%g %g"):format(at(i - 1)) end), " "),
      darker(colour, 0.15), 5),
    each(count, function(i)
      local leafX, leafY = at(i)
      return S.leaf(leafX, leafY, 40, i % 2 == 0 and 125 or -125, lighter(colour, i % 3 * 0.1))
    end),
  }
end

return S
