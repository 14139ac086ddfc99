-- Pots and pans in a kitchen.

local instrument = require "instrument"
local common = require "common"
local P = require "percussion"
local S, face, tube, bothSides = scenery, common.face, common.tube, common.bothSides

local steel, copper, flatness = "#c3cce2", "#f08a4b", 0.26

-- Struck metal rings with overtones that are out of tune with each other, and the higher ones die away first.
local function clang(name, seconds, overtones)
  local parts = each(overtones, function(ratio, i)
    local duration = seconds / (1 + (i - 1) * 0.35)
    return synth { duration = duration, pitch = hertz(name) * ratio, gain = -2.5 * i,
      volume = function(t) return math.exp(-6 * t / duration) end }
  end)
  parts[#parts + 1] = note { "stick", kit = 0, gain = -9, seconds = 0.08 }
  return with(together(parts), { family = "note" })
end

local pot, plate, glass = { 1, 1.59, 2.14, 2.83, 4.1, 5.4 }, { 1, 1.47, 2.09, 2.56, 3.39, 4.22, 5.93, 7.1 },
{ 1, 2.32, 4.25 }

local rasp = synth { duration = 0.4, wave = "noise", highpass = 1200, lowpass = { 3000, 7000, 4000 }, resonance = 2,
  volume = function(t) return (1 - t * 28 % 1) * (1 - t * 1.5) end }

local function upturned(radius, depth, colour, hit)
  return {
    path(P.wall(-depth / 2, radius, depth / 2, radius, flatness), tube(colour)),
    P.band(depth / 2, radius + 2, flatness, steel, 12),
    ellipse(0, -depth / 2, radius, radius * flatness, hit and "#fff3a8" or lighter(colour, 0.4)),
    ellipse(0, -depth / 2, radius * 0.72, radius * flatness * 0.66, "none", pen(colour, 3)),
  }
end

local keys = {
  P.key { at = { 180, 566 }, size = { 300, 190 }, sound = clang("G4", 0.7, pot), draw = function(hit)
    return place(48, 0, { stroke("M-90 30L-182-6", "ink", 26), upturned(96, 120, copper, hit), face(0, 22, 110, hit) })
  end },
  P.key { at = { 520, 536 }, size = { 330, 260 }, sound = clang("G3", 0.9, pot), draw = function(hit)
    return {
      bothSides(function(side)
        return stroke({ "M", side * 126, 24, "h", side * 32, "v44h", -side * 32 }, "ink", 14)
      end),
      upturned(132, 184, "red", hit), each(6, function(i)
        return circle(i * 40 - 140, 106 - (i - 3.5) ^ 2 * 3, 7, "white")
      end),
      face(0, 16, 150, hit),
    }
  end },
  P.key { at = { 830, 574 }, size = { 260, 180 }, sound = clang("D4", 0.4, plate), draw = function(hit)
    return {
      rect(-46, -86, 92, 26, darker("yellow", 0.15), { rx = 8 }),
      path("M-116 62C-116-110 116-110 116 62Q0 104-116 62Z", tube "yellow"),
      P.band(60, 120, 0.2, "orange", 12), face(0, 26, 104, hit),
      each({ { 7, -14, 28 }, { 5, -40, 28 } }, function(row)
        return each(row[1], function(i)
          return circle((i - (row[1] + 1) / 2) * row[3], row[2], 5, darker("yellow", 0.5))
        end)
      end),
    }
  end },
  P.key { at = { 1100, 548 }, size = { 250, 240 }, sound = clang("C5", 0.8, { 1, 2.02, 2.71, 3.9, 5.2 }),
    draw = function(hit)
    return place(10, 0, {
      stroke("M-56-30C-70-140 70-140 56-30", "ink", 15),
      path("M-80 66Q-120 40-132-26L-106-32Q-96 6-70 10Z", darker("teal", 0.1)),
      path("M-98 96C-120-90 120-90 98 96Q0 128-98 96Z", tube "teal"), ellipse(0, -38, 46, 12, steel),
      circle(0, -56, 13, "red"),
      face(0, 40, 116, hit),
    })
  end },
  P.key { at = { 1292, 590 }, size = { 110, 150 }, sound = clang("E6", 0.8, glass), draw = function(hit)
    return {
      rect(-50, -54, 100, 126, "#e3f6ff", { rx = 26 }), rect(-43, -26, 86, 92, tube "pink", { rx = 20 }),
      rect(-46, -74, 92, 26, tube "purple", { rx = 8 }), face(0, 16, 74, hit),
    }
  end },
  P.key { at = { 250, 306 }, size = { 200, 290 }, swing = 9, sound = clang("C4", 1.6, plate), draw = function(hit)
    return {
      rect(-16, -144, 32, 110, "red", { rx = 16 }), circle(0, -128, 6, "white"), circle(0, 44, 98, "ink"),
      circle(0, 44, 82, lighter("ink", 0.15)),
      path("M-62 34C-66-16-10-22 14-12C60-20 72 30 58 60C52 110-6 112-26 96C-60 92-62 60-62 34Z", "white"),
      circle(0, 44, 40, "yellow"), face(0, 42, 62, hit),
    }
  end },
  P.key { at = { 880, 278 }, size = { 220, 220 }, round = true, swing = -12, sound = clang("A5", 1.5, plate),
    draw = function(hit)
    return {
      circle(0, 0, 106, darker("blue", 0.15)), circle(0, 0, 94, radial(lighter("blue", 0.5), "blue")),
      circle(0, 0, 101, "none", pen(steel, 10)), stroke("M-72-30A78 78 0 0 1-30-72", "white", 7, { opacity = 0.6 }),
      stroke("M-34-22C-34-58 34-58 34-22", "ink", 14), face(0, 28, 112, hit),
    }
  end },
  P.key { at = { 1130, 282 }, size = { 160, 230 }, swing = 9, sound = rasp, draw = function(hit)
    return {
      stroke("M-32-62V-104H32V-62", "green", 16),
      path("M-50-66H50L72 108H-72Z", tube(steel), pen(darker(steel, 0.1), 8)),
      each(15, function(i)
        local row = (i - 1) // 5
        return stroke({ "M", ((i - 1) % 5 - 2) * (21 + row * 2) - 6, 42 + row * 24, "q6-11 12 0" }, darker(steel, 0.5),
          4)
      end),
      face(0, -20, 84, hit),
    }
  end },
}

local tiles = define("pattern", { width = 120, height = 120, patternUnits = "userSpaceOnUse" }, each(4, function(i)
  return rect((i - 1) % 2 * 60 + 2, (i - 1) // 2 * 60 + 2, 56, 56, i % 3 == 1 and "#aee6d8" or "#c9f1e6", { rx = 7 })
end))

local function rail(from, to, hooks)
  return { stroke({ "M", from, 152, "H", to }, "wood", 16),
    each(hooks, function(x) return stroke({ "M", x, 146, "v34" }, "ink", 7) end) }
end

instrument { name = "drum3", ambience = "sparkles", keys = keys,
  backdrop = {
    S.band(S.top, 600, "#eafaf4"), S.band(130, 600, tiles), S.band(S.top, 124, "#ffe7b8"),
    S.window(566, 268, 230, 180, "orange"),
    rail(40, 370, { 90, 250 }), rail(770, 1340, { 880, 1130, 1280 }),
    icon("spoon", 90, 246, 130, { rotate = 225 }), icon("carrot", 1280, 240, 110, { rotate = -45 }),
    S.shelf(-90, 420, 160, { "honey-pot", "bread" }, 74), S.shelf(1456, 420, 160, { "teapot", "cheese-wedge" }, 74),
    S.band(590, 690, vertical("#e2ab6c", "#f7cf96")), S.band(720, S.bottom, "#ff9c8f"),
    each(7, function(i)
      local x = 683 + (i - 4) * 260
      return { rect(x - 118, 734, 236, 200, "#ffb5a8", { rx = 14 }), rect(x - 36, 748, 72, 12, "cream", { rx = 6 }) }
    end),
    S.band(692, 714, "wood"),
    each({ { 228, 230 }, { 520, 310 }, { 830, 280 }, { 1110, 240 }, { 1292, 130 } }, function(at)
      return S.shadow(at[1], 654, at[2])
    end),
  },
}
