-- The app's palette, and shades of it.

palette = {
  red = "#ff5d6c", orange = "#ff9f43", yellow = "#ffd23f", green = "#6bd66b",
  teal = "#2ec4b6", blue = "#3aa6ff", purple = "#8b6cff", pink = "#ff7ac6",
  ink = "#3b2a5a", cream = "#fff7e6", white = "#ffffff", grey = "#b4b9c9", wood = "#c98a4b",
}

brightNames = { "red", "orange", "yellow", "green", "teal", "blue", "purple", "pink" }

-- The bright colours in rainbow order, from 1, going round.
function bright(index) return palette[brightNames[(index - 1) % #brightNames + 1]] end

local function channels(colour)
  local hex = tostring(palette[colour] or colour):gsub("^#(%x)(%x)(%x)$", "#%1%1%2%2%3%3")
  local r, g, b = hex:match "^#(%x%x)(%x%x)(%x%x)$"
  if not r then error(("%s is neither #rrggbb nor in the palette"):format(colour), 3) end
  return { tonumber(r, 16), tonumber(g, 16), tonumber(b, 16) }
end

function mix(from, to, share)
  local a, b = channels(from), channels(to)
  local function channel(i) return math.floor(a[i] + (b[i] - a[i]) * (share or 0.5) + 0.5) end
  return ("#%02x%02x%02x"):format(channel(1), channel(2), channel(3))
end

function lighter(colour, share) return mix(colour, "#ffffff", share or 0.3) end

-- Shades lean towards violet, as plain black would make them muddy.
function darker(colour, share) return mix(colour, "#1c0a2a", share or 0.25) end
