local S = { left = backdropView[1], top = backdropView[2], width = backdropView[3] }
S.right, S.bottom = S.left + S.width, S.top + backdropView[4]

-- A function that gives numbers between two bounds, the same ones for the same seed.
function S.dice(seed)
  local state = math.floor(seed * 7919) % 2147483646 + 1
  return function(low, high)
    state = state * 48271 % 2147483647 * 48271 % 2147483647
    return low + (high - low) * state / 2147483647
  end
end

-- Calls draw(x, y, i, dice) at `count` places spread across the area {x, y, w, h}.
function S.scatter(count, area, draw)
  local dice = S.dice(count + area[1] * 3 + area[2])
  return flatten(each(count, function(i)
    return draw(area[1] + area[3] * (i - dice(0.1, 0.9)) / count, area[2] + area[4] * ((i * 0.618 + dice(0, 0.2)) % 1),
      i, dice)
  end))
end

-- The full width, from one height to another. It runs over the edges so that no pixel there is left half covered.
function S.band(from, to, fill, more) return rect(S.left - 4, from - 4, S.width + 8, to - from + 8, fill, more) end

-- Path data of everything below a rolling line.
function S.rolling(y, height, wavelength, phase)
  local d = { "M", S.left - 20, S.bottom + 20, "L" }
  for x = S.left - 20, S.right + 30, 8 do
    local angle = 2 * math.pi * x / wavelength + (phase or 0)
    d[#d + 1] = ("%d %.1f"):format(x, y - height * (0.8 * math.sin(angle) + 0.2 * math.sin(1.9 * angle + 1)))
  end
  return table.concat(d, " ") .. " V" .. S.bottom + 20 .. "Z"
end

function S.shadow(x, y, width) return ellipse(x, y, width / 2, width / 11, "ink", { opacity = 0.14 }) end

-- A picture of the sets, standing on its shadow.
function S.stand(name, x, y, size, options)
  return S.shadow(x, y - size * 0.02, size * 0.75) .. icon(name, x, y - size * 0.47, size, options)
end

return S
