-- A drum kit in a rehearsal room.

local instrument = require "instrument"
local common = require "common"
local P = require "percussion"
local S = scenery

local chrome, brass, flatness = "#dfe5f5", "#ffc93c", 0.42

local function drum(at, radius, depth, colour, rotate, sound)
  local top, bottom = -depth / 2, depth / 2
  return P.key { at = at, size = { 2 * radius, depth + 2 * radius * flatness }, rotate = rotate,
    sound = note { sound, kit = 0 },
    draw = function(hit)
      return {
        path(P.wall(top, radius - 5, bottom, radius - 5, flatness), common.tube(colour)),
        P.band(bottom - 2, radius - 6, flatness, chrome, 11),
        each({ -0.82, -0.32, 0.32, 0.82 }, function(across)
          local x, drop = across * radius, radius * flatness * math.sqrt(1 - across ^ 2)
          return { stroke({ "M", x, top + drop, "v", depth - 6 }, chrome, 4),
            rect(x - 7, drop - 13, 14, 30, "white", { rx = 7 }) }
        end),
        path(starPath(0, radius * flatness + 2, 17), "white", pen("white", 3)),
        P.skin(top, radius, radius * flatness, chrome, hit),
      }
    end }
end

local function cymbal(at, radius, rotate, sound, below)
  return P.key { at = at, size = { 2 * radius + 10, radius * 0.8 + 40 }, round = true, rotate = rotate, swing = -10,
    sound = note { sound, kit = 0, hold = 1.2 },
    draw = function(hit)
      local plate = P.cymbal(radius, radius * 0.38, lighter(brass, hit and 0.4 or 0))
      return { below and place(0, hit and 10 or 22, plate), plate }
    end }
end

local kick = P.key { at = { 683, 520 }, size = { 320, 320 }, round = true,
  -- A small loudspeaker cannot play the kick's own depth, so a knock goes with it.
  sound = together { note { "kick", kit = 0 }, note { 41, kit = 0, gain = -7, seconds = 0.2 } },
  draw = function(hit)
    return {
      circle(0, 0, 156, vertical("red", darker "red")), circle(0, 0, 134, chrome),
      circle(0, 0, 126, hit and "#fff3a8" or "cream"), path(starPath(0, 0, 118, 92, 14), lighter("yellow", 0.3)),
      each(10, function(i) return place(0, 0, rect(-7, -160, 14, 30, "white", { rx = 6 }), { rotate = i * 36 }) end),
      icon("lion", 0, 0, hit and 190 or 165),
    }
  end }

local function stand(x, top, foot)
  local d = { "M", x, top, "V", foot - 20, "M", x - 56, foot, "L", x, foot - 70, "L", x + 56, foot }
  return { S.shadow(x, foot + 2, 150), stroke(d, darker(chrome, 0.35), 13), stroke(d, chrome, 7),
    rect(x - 11, (top + foot) / 2 - 20, 22, 24, "ink", { rx = 6 }) }
end

local function loudspeaker(x, y)
  return place(x, y, {
    rect(-80, -270, 160, 270, "ink", pen(lighter("ink", 0.2), 6, { rx = 18 })),
    each({ { -200, 38 }, { -84, 60 } }, function(cone)
      return { circle(0, cone[1], cone[2], radial("#1c1430", "#5b4a86"), pen("teal", 6)),
        circle(0, cone[1], cone[2] / 3, "grey") }
    end),
  })
end

local bricks = define("pattern", { width = 130, height = 104, patternUnits = "userSpaceOnUse" }, {
  rect(3, 3, 124, 46, "#4a7fd6", { rx = 7 }), rect(-62, 55, 124, 46, "#4474cc", { rx = 7 }),
  rect(68, 55, 124, 46, "#4474cc", { rx = 7 }),
})

instrument { name = "drum1", ambience = "sparkles",
  backdrop = {
    S.band(S.top, 600, "#355cb0"), S.band(S.top, 600, bricks), S.floor(580, "#c98a5b", "ink"),
    S.spotlight(380, -130, 520, 680, 520, "#ffd9f2"), S.spotlight(986, -130, 846, 680, 520, "#d9fff2"),
    S.rug(683, 730, 1300, "purple"), loudspeaker(-90, 640), loudspeaker(1276, 640), loudspeaker(1456, 640),
    stand(140, 420, 690), stand(270, 230, 630), stand(1140, 240, 660), stand(380, 520, 700),
    stroke("M590 320L683 380L776 320M580 620L536 696M786 620L830 696M900 600L886 696M1080 600L1094 696", chrome, 12),
    S.shadow(683, 684, 330),
  },
  keys = {
    cymbal({ 140, 400 }, 108, 0, "openhat", true), cymbal({ 270, 218 }, 140, -10, "crash"),
    drum({ 380, 500 }, 124, 70, "yellow", 0, "snare"), drum({ 560, 262 }, 104, 92, "green", -10, "hightom"),
    drum({ 810, 262 }, 114, 100, "orange", 10, "midtom"), drum({ 990, 510 }, 128, 160, "pink", 0, "lowtom"),
    cymbal({ 1140, 232 }, 152, 10, "ride"), kick,
  },
}
