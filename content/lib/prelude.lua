-- Runs before every recipe and sets up its language (docs/content.md). The bake provides the table `host`.

package.path = host.folder .. "/?.lua;" .. host.library .. "/?.lua"

-- The cache relies on a recipe giving the same text on every run, which Lua's own order and seed would not.
math.randomseed(1)
function pairs(t)
  local keys = {}
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
  end)
  local i = 0
  return function()
    i = i + 1
    return keys[i], t[keys[i]]
  end
end

require "entries"
require "colours"
require "svg"
require "templates"
require "pictures"
require "sounds"
scenery = require "scenery"
