local M = {}

-- A house front that stands on x, y. Options: roof (a colour; flat without one), snow, glass, awning (a colour).
function M.house(x, y, width, height, colour, options)
  options = options or {}
  local half, columns, rows = width / 2, width // 62, (height - 84) // 66
  local gable = { "M", -half - 12, -height + 4, "L0", -height - width * 0.4, half + 12, -height + 4 }
  return place(x, y, {
    rect(-half, -height, width, height, colour), rect(half - 12, -height, 12, height, darker(colour, 0.08)),
    options.roof and {
      rect(half * 0.4, -height - width * 0.4, 22, width * 0.3, darker(options.roof, 0.2)),
      path(gable, options.roof, pen(options.roof, 8)), circle(0, -height - width * 0.13, 12, options.glass or "cream"),
      options.snow and place(0, -6, stroke(gable, "white", 17)),
    } or rect(-half - 7, -height - 12, width + 14, 18, darker(colour, 0.2), { rx = 6 }),
    each(columns * rows, function(i)
      local left, top = ((i - 1) % columns - (columns - 1) / 2) * 56 - 17, -height + 22 + (i - 1) // columns * 66
      return rect(left, top, 34, 44, options.glass or "#d9f3ff", pen("white", 4, { rx = 6 }))
        .. stroke({ "M", left + 17, top, "v44m-17-22h34" }, "white", 2.5)
    end),
    options.awning and {
      rect(-half + 16, -62, width - 32, 54, "#d9f3ff", pen("white", 4, { rx = 5 })),
      each(8, function(i)
        return path({ "M", -half + (i - 1) * width / 8, -84, "h", width / 8, "v22a", width / 16, 10, 0, 0, 1,
          -width / 8, "0Z" },
          i % 2 == 0 and "white" or options.awning)
      end),
    } or { path("M-20 0V-44A20 20 0 0 1 20-44V0Z", darker(colour, 0.4)), circle(11, -26, 3, "yellow") },
  })
end

function M.streetLamp(x, y)
  return place(x, y, {
    stroke("M0 0V-130", "#56507a", 7), circle(0, -146, 40, radial({ "#fff3b0", 0.7 }, { "#fff3b0", 0 })),
    path("M-10-130L-15-160H15L10-130Z", "#fff3b0", pen("#56507a", 4)), path("M-19-160L0-175 19-160Z", "#56507a"),
  })
end

return M
