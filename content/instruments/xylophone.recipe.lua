local instrument = require "instrument"
local S = scenery

local scale = { "C", "D", "E", "F", "G", "A", "B", "C" }

local function pitch(degree, octave) return scale[degree] .. (degree == 8 and octave + 1 or octave) end

-- A pull-along toy in the woods, with an animal on each bar.
do
  local animals = { "bear", "fox", "front-facing-baby-chick", "frog", "panda", "koala", "unicorn", "pig-face" }
  local middle = 402

  local function barLength(i) return 500 - i * 24 end

  local function wheel(x, y)
    return { circle(x, y, 58, "white"), circle(x, y, 52, darker "teal"), circle(x, y, 36, "teal"), circle(x, y, 13, "yellow") }
  end

  local function rail(side)
    local d = { "M", 96, middle + side * 178, "L", 1270, middle + side * 88 }
    return { stroke(d, "white", 50), stroke(d, "#a9713f", 40), place(0, -8, stroke(d, "#cf9452", 12)) }
  end

  instrument { name = "xylophone1", ambience = "clouds",
    backdrop = {
      S.sky("#b6a2ff", "#ffe3f4"), S.mountains(480, 200, "#cdbcf7"), S.hills(470),
      S.pine(-80, 600, 340), S.pine(40, 560, 270), S.tree(1350, 570, 330), S.pine(1480, 610, 300),
      S.grass(40, { S.left, 640, S.width, 250 }), S.flowers(14, { -160, 730, 1690, 140 }),
      S.shadow(683, 655, 1200), stroke("M1270 490Q1330 520 1306 610", "cream", 6), circle(1304, 626, 20, "red", pen("white", 5)),
      stroke("M214 570V606M1152 500V600", "#8a5730", 26), wheel(214, 612), wheel(1152, 606), rail(-1), rail(1),
    },
    keys = each(animals, function(animal, i)
      local h = barLength(i)
      return {
        at = { 683 + (i - 4.5) * 136, middle }, size = { 124, h }, hit = { 136, h },
        sound = note { pitch(i, 5), program = 13 },
        draw = function(pressed)
          local sink = pressed and 9 or 0
          return {
            slab(-62, sink - h / 2, 124, h - sink, pressed and lighter(bright(i), 0.35) or bright(i), { lip = 12 - sink }),
            place(0, sink, {
              each({ -1, 1 }, function(side)
                return circle(0, side * (180 - i * 10.4) - 4, 8, darker(bright(i)), pen("white", 5))
              end),
              icon(animal, 0, -28, pressed and 100 or 88), text(scale[i], 0, 52, 46),
            }),
          }
        end,
      }
    end),
  }
end
