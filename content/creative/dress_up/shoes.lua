-- Shoes. Each is drawn for one foot, with its toe to the right and its sole on y = 0.

local D = require "draw"
local S = {}

local shape, snow, gold = D.shape, D.snow, D.gold
local low = "M-19-36Q0-28 18-36C26-26 43-25 43-9Q43 0 30 0H-12Q-24 0-23-12Z"

local function pair(body) return { front = D.both(place(31, 276, body)) } end
local function sole(colour) return shape("M-24-8H44Q46 2 34 2H-16Q-25 2-24-8Z", colour) end

local function boot(height, colour, inside)
  return shape({ "M-22", -height, "Q0", 6 - height, 21, -height,
    "L19-36C28-26 43-25 43-9Q43 0 30 0H-12Q-24 0-23-12L-20-34Z" },
    colour, inside)
end

local function laces(from, count)
  return each(count, function(i) return stroke({ "M", -4 + i * 1.5, from + i * 7, "l15-3" }, "white", 3) end)
end

local toecap = ellipse(36, -8, 17, 15, snow)

function S.trainers(colour)
  return pair { shape(low, colour, { toecap, stroke("M-20-14Q-8-12-4-20", "white", 4) }), laces(-33, 3), sole(snow) }
end

function S.highTops(colour)
  return pair { boot(56, colour, toecap), laces(-52, 5), D.star(-11, -26, 6, snow), sole(snow) }
end

function S.strapped(colour)
  return pair {
    shape("M-18-48H17L18-34L30-16H-20Z", snow), D.fluff(0, -48, 18, 4, snow, 10),
    shape("M-21-28Q0-10 26-27C36-23 43-19 43-9Q43 0 30 0H-12Q-24 0-23-12Z", colour, D.shine("M26-17q8 1 10 6", 3)),
    D.cord("M-19-28Q0-34 20-31", colour, 4), D.ball(14, -31, 4, gold), sole(darker(colour, 0.4)),
  }
end

function S.ballet(colour)
  return pair {
    D.cord("M-17-26L16-42L-17-54M19-26L-16-42L17-54", colour, 2.5),
    shape("M-20-26Q4-8 26-24C36-20 41-16 41-8Q41 0 30 0H-12Q-24 0-22-12Z", colour), D.bow(18, -17, 26, snow),
  }
end

function S.wellies(colour, print)
  return pair { boot(72, colour, { print, D.band(-74, 14, lighter(colour, 0.5)), D.shine("M24-20q10 2 12 8", 3) }),
    sole(darker(colour, 0.3)) }
end

function S.sandals(colour, flower)
  return pair { shape(D.box(-22, -5, 63, 8, 4), "#e8b877"), D.cord("M-16-31Q0-26 17-33M2-28L-6-6M23-22L12-6", colour,
    5),
    flower and D.flower(18, -17, 11, flower) }
end

function S.snowBoots(colour)
  return pair { boot(60, colour, D.crease "M0-50Q4-24 18-28"), sole(darker(colour, 0.3)), D.fluff(0, -58, 22, 8, snow,
    10),
    D.ball(14, -38, 6, snow) }
end

function S.cowboy(colour)
  return pair {
    shape("M-23-76Q-10-76 0-64Q10-76 22-76L18-36C28-24 40-22 49-14Q48 0 30 0H6L-4-5V1H-22L-20-34Z", colour,
      { stroke("M-20-30Q0-22 20-34", "cream", 2, { stroke_dasharray = "3 4" }), D.band(-5, 8, darker(colour, 0.4)) }),
    D.star(0, -48, 8, gold),
  }
end

function S.skates(colour)
  return pair { boot(58, snow, { D.band(-60, 12, colour), ellipse(38, -12, 15, 16, colour) }),
    stroke("M-2-42h14M0-34h14M4-27l13-2", colour, 3), sole(colour), D.ball(-11, 5, 9, "yellow"),
    D.ball(30, 5, 9, "yellow") }
end

function S.slippers(colour)
  local ear = shape(D.oval(0, -14, 6.5, 16), colour, ellipse(0, -14, 2.8, 11, "#ffa3c8"))
  return pair {
    place(4, -28, ear, { rotate = -12 }), place(24, -28, ear, { rotate = 18 }), shape(D.oval(10, -16, 34, 19), colour),
    circle(5, -19, 2.8, "ink"), circle(25, -19, 2.8, "ink"), D.heart(15, -12, 9, "pink"),
  }
end

function S.paws(colour)
  return pair { shape("M-21-40Q0-34 20-40C30-30 48-28 48-8Q48 2 30 2H-12Q-26 2-24-12Z", colour,
    D.dots(darker(colour, 0.12))),
    each(3, function(i) return shape({ "M", i * 17 - 17, "-6q7-12 14 0l-5 12Z" }, "cream") end) }
end

function S.flippers(colour)
  return pair { shape("M-19-34Q0-28 18-36C36-24 66-20 84-8Q70-4 66 6Q48 0 38 10Q20 2 2 10Q-26 4-22-14Z", colour,
    D.crease "M18-24L66 4M10-20L38 8M0-20L2 8") }
end

function S.smart(colour)
  return pair { shape(low, colour, { D.shine("M24-20q10 2 13 8", 3), D.crease "M20-28Q14-14 22-4" }),
    rect(-1, -27, 14, 10, "none", pen(gold, 3, { rx = 2 })), sole(darker(colour, 0.4)) }
end

return S
