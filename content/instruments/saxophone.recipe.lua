local instrument = require "instrument"
local common = require "common"
local saxophone = require "saxophone"
local shapes = require "shapes"
local S, sticker = scenery, common.sticker

-- Each lies with its bell on the left, so that the scale rises to the right and towards the mouthpiece at once.
--   points, metal, trim   as saxophone.lua takes them
--   rings                 where the tube is jointed; `decorate(tube)` adds to it
--   brace                 path data of the stay between a curved bell and the body
--   rod                   how far below the highest key the keys' rod runs
--   from, to              the middles of the lowest and the highest key
--   inlay(i, pressed)     what a key shows
local function declare(fields)
  local body, tube = saxophone(fields.points, fields.metal, fields.trim)
  local trim, from, to = fields.trim, fields.from, fields.to
  local dx, dy = (to[1] - from[1]) / 7, (to[2] - from[2]) / 7
  local step = math.sqrt(dx ^ 2 + dy ^ 2)
  local function radius(i) return step / 2 - 2 - i * 0.7 end

  -- The rod that the keys hinge on runs beside the tube.
  local function rodY(i) return fields.rod + (8 - i) * 4.4 end
  local function rod(d, width) return { stroke(d, darker(trim, 0.28), width + 4),
    stroke(d, lighter(trim, 0.3), width) } end
  local keywork = place(from[1], from[2], {
    rod({ "M-20", rodY(0.8), "L", 7 * step + 44, rodY(8.4) }, 7),
    each(8, function(i)
      local x = (i - 1) * step
      return { rod({ "M", x, 0, "L", x + 26, rodY(i + 0.25) }, 9),
        circle(x + 26, rodY(i + 0.25), 10, radial("white", trim), pen(darker(trim, 0.28), 2)) }
    end),
  }, { rotate = math.deg(math.atan(dy, dx)) })

  instrument { name = fields.name, ambience = fields.ambience, backdrop = fields.backdrop,
    parts = { frame = { shapes.onCanvas(sticker {
      fields.brace and rod(fields.brace, 12), body, each(fields.rings, function(at) return tube.ring(at, trim, 16) end),
      fields.decorate(tube), keywork,
    }) } },
    keys = each(8, function(i)
      local r = radius(i)
      return {
        at = { from[1] + (i - 1) * dx, from[2] + (i - 1) * dy }, size = { 2 * r + 24, 2 * r + 24 },
        hit = { step + 6, step + 6 }, round = true,
        sound = note { common.pitch(i, fields.octave), program = fields.program, hold = 0.7 },
        draw = function(pressed)
          local pad = lighter(bright(i), pressed and 0.45 or 0)
          return {
            pressed and shapes.glow(r + 22), circle(0, 4, r, darker(trim, 0.4)),
            place(0, pressed and 4 or -3, {
              circle(0, 0, r, vertical(lighter(trim, 0.65), trim), pen(darker(trim, 0.3), 2)),
              circle(0, 0, r - 8, vertical(lighter(pad, 0.2), pad), pen("white", 3)), fields.inlay(i, pressed),
            }),
          }
        end,
      }
    end),
  }
end

-- A pad on the bell, in its wire guard.
local function bellKey(tube, index, trim)
  return tube.at(index, function()
    return {
      circle(0, 3, 31, "ink", { opacity = 0.25 }),
      circle(0, 0, 30, radial("white", trim), pen(shapes.shade(trim, 0.5), 3)),
      circle(0, 0, 17, "none", pen(shapes.shade(trim, 0.3), 2)),
      stroke("M0 0V-42M0 0L36 22M0 0L-36 22", shapes.shade(trim, 0.5), 5), circle(0, 0, 7, "red"),
    }
  end)
end

-- A brass alto over the roofs of a city at night.
do
  local function skyline(count, y, tallest, colour, lit)
    return S.scatter(count, { S.left, y, S.width, 0 }, function(x, _, i, dice)
      local w, h = 110 + i % 3 * 26, dice(tallest * 0.5, tallest)
      return {
        rect(x - w / 2, y - h, w, h, colour),
        i % 3 == 0 and path({ "M", x - 30, y - h + 1, "v-22h22l8-50 8 50h22v22Z" }, colour),
        each(math.floor(h // 42), function(row)
          return each(3, function(column)
            return rect(x + (column - 2) * w * 0.28 - 8, y - h + row * 42 - 24, 16, 22, "#ffe58a",
              { rx = 3, opacity = dice(0, 1) > 0.45 and lit or 0.08 })
          end)
        end),
      }
    end)
  end

  local tiles = define("pattern", { width = 64, height = 44, patternUnits = "userSpaceOnUse" },
    { rect(0, 0, 64, 44, "#7d3f5a"), path("M2 0V14a30 27 0 0 0 60 0V0Z", "#a85a6e") })

  declare { name = "saxophone1", ambience = "sparkles", program = 65, octave = 4, metal = "#ffc533", trim = "#ffd766",
    points = { { 1280, 420, 16 }, { 1240, 362, 21 }, { 1196, 332, 27 }, { 1136, 334, 36 }, { 1070, 352, 43 },
      { 700, 462, 60 }, { 330, 570, 74 },
      { 210, 580, 77 }, { 124, 510, 78 }, { 140, 408, 80 }, { 232, 352, 82 }, { 306, 304, 88 }, { 348, 252, 108 },
      { 368, 216, 146 } },
    rings = { 4.3, 7.6, 10.2 }, from = { 322, 570 }, to = { 1060, 355 }, rod = 58,
    brace = "M330 360L378 520",
    decorate = function(tube) return { bellKey(tube, 10.85, "#ffd766"), bellKey(tube, 11.85, "#ffd766") } end,
    inlay = function(i) return text(common.letter(i), 0, 0, 46) end,
    backdrop = {
      S.sky("#141a5e", "#7a55c8", 620), S.stars(70, 380),
      circle(920, 200, 110, radial({ "#fff6c2", 0.5, at = 0.5 }, { "#fff6c2", 0 })),
      circle(920, 200, 58, "#fff6c2"), common.face(920, 204, 70, true), skyline(15, 680, 400, "#4a3f9e", 0.3),
      skyline(11, 680, 220, "#2c2a72", 0.9),
      S.band(672, S.bottom, tiles), S.band(664, 684, "#c9869a"), rect(1070, 590, 120, 72, "#a85a6e"),
      stroke("M1072 618h116m0 22h-116M1110 596v22m40-22v22m-20 0v22m-40-22v22m80-22v22m-60 0v20m40-20v20", "#7d3f5a",
        3),
      rect(1058, 574, 144, 22, "#c9869a", { rx = 6 }), icon("cat", 1130, 522, 112),
    },
  }
end

-- A straight silver soprano in the autumn woods, with an animal on each key.
do
  local animals = { "bear", "fox", "wolf", "owl", "rabbit-face", "hamster", "mouse-face", "front-facing-baby-chick" }
  local function along(x, r) return { x, 500 - (x - 130) * 0.235, r } end

  declare { name = "saxophone2", ambience = "leaves", program = 64, octave = 5, metal = "#c4d0ec", trim = "#ffd766",
    points = { along(1236, 16), along(1180, 25), along(1100, 35), along(720, 56), along(330, 74), along(220, 86),
      along(150, 112), along(108, 158) },
    rings = { 2.25, 5.6 }, from = along(330), to = along(1084), rod = 54,
    decorate = function(tube) return tube.at(6.25,
      function() return icon("maple-leaf", 0, 0, 62, { rotate = 180 }) end) end,
    inlay = function(i, pressed) return icon(animals[i], 0, 0, pressed and 74 or 62) end,
    backdrop = {
      S.sky("#5aa9ff", "#ffe9e0", 480), S.hills(470, { "#cfe08a", "#b4d46e", "#9cc65c" }),
      each({ { 400, 580, 430, "#ffb43a" }, { 690, 550, 380, "#f0783c" }, { -50, 620, 560, "#f0783c" },
        { 1030, 556, 170, "#ffc94a" }, { 1390, 640, 420, "#e8553f" } },
        function(tree) return S.tree(tree[1], tree[2], tree[3], { leaves = tree[4] }) end),
      S.scatter(20, { S.left, 610, S.width, 270 }, function(x, y, i, dice)
        return icon(i % 2 == 0 and "maple-leaf" or "fallen-leaf", x, y, dice(32, 46), { rotate = dice(-80, 80) })
      end),
      S.stand("deer", 1170, 680, 190), S.stand("chipmunk", 930, 672, 104), S.stand("mushroom", 770, 670, 76),
      S.stand("mushroom", 716, 680, 48),
    },
  }
end

-- A big blue tenor, with its swan's neck, in the circus ring.
do
  local tent = each(22, function(i)
    local x = 683 + (i - 12) * 150
    return path({ "M683-420L", x, 330, "V620h150V330Z" }, i % 2 == 0 and "#ff6b78" or "#fff0dc")
  end)

  local audience = each({ "panda", "pig-face", "tiger-face", "koala", "frog", "lion", "dog-face" },
    function(animal, i)
      local x = ({ -70, 850, 942, 1034, 1126, 1218, 1440 })[i]
      return { ellipse(x, 548, 34, 36, bright(i)), icon(animal, x, 492, 72) }
    end)

  declare { name = "saxophone3", ambience = "sparkles", program = 66, octave = 3, metal = "#3a7cf0", trim = "#ffc533",
    points = { { 1278, 396, 16 }, { 1254, 350, 19 }, { 1248, 296, 22 }, { 1230, 232, 26 }, { 1176, 208, 31 },
      { 1116, 228, 39 }, { 1060, 254, 46 },
      { 730, 412, 64 }, { 400, 570, 80 }, { 276, 596, 84 }, { 176, 534, 86 }, { 172, 424, 88 }, { 250, 348, 92 },
      { 290, 290, 102 },
      { 300, 240, 128 }, { 298, 204, 172 } },
    rings = { 6.2, 9.6, 12.2 }, from = { 396, 570 }, to = { 1062, 252 }, rod = 62, brace = "M330 360L420 510",
    decorate = function(tube)
      return { bellKey(tube, 12.7, "#ffc533"), bellKey(tube, 13.7, "#ffc533"), each({ 10.1, 10.85, 11.6 }, function(at)
        return tube.at(at, function(r) return path(starPath(0, 0, r * 0.28), "yellow", pen("yellow", 4)) end)
      end) }
    end,
    inlay = function(_, pressed) return common.face(0, 0, 66, pressed) end,
    backdrop = {
      tent, S.band(334, 620, vertical("#4a2a8f", "#8a4fc8")), audience,
      each(24, function(i)
        return path({ "M", i * 75 - 292, 328, "a37.5 37.5 0 0 0 75 0Z" },
          (i + 1) // 2 % 2 == 0 and "#ff6b78" or "#fff0dc")
      end),
      S.band(326, 328, "yellow"),
      S.band(590, S.bottom, "#ffd98f"), S.band(548, 596, "purple"), S.band(544, 550, "yellow"),
      each(18, function(i) return path(starPath(i * 100 - 230, 577, 14), "white") end),
      S.spotlight(1000, -130, 1060, 680, 480),
      S.stand("top-hat", 1150, 680, 84), S.stand("popcorn", 960, 680, 84), S.shadow(330, 696, 420),
    },
  }
end
