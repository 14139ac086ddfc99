-- Dresses and outfits. Each gives a `front`, and a `back` if something hangs behind the body.

local D = require "draw"
local arms = require("body").arms
local C = {}

local shape, mirror, both, snow, gold, coal = D.shape, D.mirror, D.both, D.snow, D.gold, D.coal
local short, long = 40, 112

-- The first `length` of each arm, ending in a cuff.
local function sleeves(length, colour, cuff, print)
  cuff = cuff or darker(colour, 0.1)
  return each(arms, function(arm)
    local function run(paint, width, from, to)
      return stroke(arm, paint, width, { stroke_linecap = "butt", stroke_dasharray = { 0, from, to - from, 400 } })
    end
    local x, y = arm:match "M(%-?%d+)(%-?%d+)"
    local function cloth(paint, width) return circle(x, y, width / 2, paint) .. run(paint, width, 0, length) end
    return {
      cloth(D.edge(colour), 40), cloth(colour, 35),
      print and group({ mask = define("mask", {}, cloth("white", 35)) }, print),
      run(D.edge(cuff), 42, length - 10, length + 3), run(cuff, 37, length - 8, length + 0.8),
    }
  end)
end

local function puffs(colour, print) return both(shape(D.bumps(56, -6, 23, 22, 7), colour, print)) end

local function shirt(colour, inside, hem)
  hem = hem or 100
  local flare = 48 + (hem - 70) * 0.25
  return shape(mirror { "M0-22Q16-22 22-37Q36-33 48-27Q52 10 48 50L", flare, hem, "Q30", hem + 7, 0, hem + 7 }, colour,
    inside)
end

local function bodice(colour, inside)
  return shape(mirror "M0-12Q20-12 27-34L43-28Q44 0 50 14L46 70L0 74", colour, inside)
end

-- Hangs from the waist to `hem`, where it is twice `half` wide and ends in `scallops` curves or, if `pointed`, petals.
local function skirt(hem, half, colour, inside, scallops, pointed)
  scallops = scallops or 7
  local drop = hem - 62
  local d, folds = { "M-45 62H45C", 45 + (half - 45) * 0.7, 62 + drop * 0.2, half - 6, hem - drop * 0.35, half,
    hem - 10 }, {}
  local function at(t) return half * (1 - 2 * t), hem - 10 + 56 * t * (1 - t) end
  for i = 1, scallops do
    local cx, cy = at((i - 0.5) / scallops)
    local x, y = at(i / scallops)
    d[#d + 1] = table.concat(pointed and { "L", cx * 1.1, cy + 20, "L", x, y } or { "Q", cx, cy + 14, x, y }, " ")
    if i < scallops then folds[i] = D.crease { "M", x, y, "Q", x * 0.9, hem - drop * 0.4, x * 0.62,
      hem - drop * 0.66 } end
  end
  d[#d + 1] = table.concat({ "C", 6 - half, hem - drop * 0.35, -45 - (half - 45) * 0.7, 62 + drop * 0.2, "-45 62Z" },
    " ")
  return shape(d, colour, { inside, folds })
end

local function trousers(hem, colour, inside, cuff)
  return {
    shape(mirror { "M0 70L49 70Q60 110 58", hem, "Q32", hem + 6, 6, hem, "L3 134L0 132" }, colour,
      { inside, D.crease "M0 96V132M28 100Q34 116 54 116M-28 100Q-34 116-54 116" }),
    cuff and both(shape(D.box(4, hem - 9, 56, 14, 5), cuff)),
  }
end

local function tights(colour, print)
  return both(shape("M3 100H53C55 150 51 190 49 222Q30 227 12 222C9 190 5 150 3 100Z", colour, print))
end

local function sash(colour) return shape("M-48 54Q0 62 48 54L49 70Q0 79-49 70Z", colour) end
local function belt(y, colour)
  return shape(D.box(-55, y, 110, 16, 5), colour) .. rect(-10, y - 1, 20, 18, "none", pen(gold, 4.5, { rx = 4 }))
end
local function roundCollar(colour) return both(shape("M0-22Q14-24 22-39L38-32C40-6 8 0 0-22Z", colour)) end
local function pointedCollar(colour) return both(shape("M0-20L22-40L36-31L20-4Z", colour)) end
local function pocket(x, y, colour) return shape({ "M", x - 13, y, "h26v14q0 11-13 11t-13-11Z" }, colour) end
local function hood(colour) return shape(mirror "M0-60L62-62Q84-30 46-14Q20-8 0-20", colour,
  D.crease "M-50-38Q0-14 50-38") end

local function cape(colour, trim)
  return shape(mirror "M0-34L50-30C100 20 124 120 140 204Q110 226 76 212Q40 230 0 218", darker(colour, 0.1),
    { both(D.crease "M76 212Q76 130 58 70"), trim })
end

function C.sundress(colour, print, trim)
  return { front = { skirt(176, 104, trim, nil, 13), skirt(164, 100, colour, print), bodice(colour, print), sash(trim),
    D.bow(0, 65, 46, trim) } }
end

function C.party(colour, second, print)
  return { front = { skirt(184, 120, colour, print, 11), skirt(150, 106, second, nil, 9), skirt(114, 88, colour, print),
    shirt(colour, print, 66), puffs(second), roundCollar(snow), sash(second), D.buttons(0, 4, 40, 3, snow) } }
end

function C.gown(colour, trim, print)
  local swag = shape("M0 64H45C90 80 116 120 122 156C70 176 14 136 0 64Z", trim,
    D.crease "M16 76Q46 136 112 140M32 74Q60 114 100 116")
  return { front = { skirt(228, 146, trim, nil, 15), skirt(214, 142, colour, print, 7), both(swag),
    bodice(colour, path("M-20-14L0 72L20-14Z", trim) .. stroke("M-12 4L10 18L-7 32L5 44M12 4L-10 18L7 32L-5 44", gold,
      2.5)),
    puffs(trim), sash(gold), D.ball(0, 67, 10, "red") } }
end

function C.tutu(colour, print)
  return { front = { tights(lighter(colour, 0.75)), skirt(128, 128, lighter(colour, 0.55), nil, 15),
    skirt(112, 118, lighter(colour, 0.25), nil, 13), skirt(94, 98, colour, print, 11), bodice(colour, print),
    sash(snow), D.flower(24, 64, 16, snow) } }
end

function C.pinafore(colour, blouse, print, stripes)
  return { front = { tights(blouse, stripes), sleeves(long, blouse, nil, stripes), shirt(blouse, stripes, 66),
    skirt(160, 88, colour, print, 5), both(D.cord("M24 10L32-28", colour, 9)), shape(D.box(-33, 6, 66, 62, 8), colour,
      print),
    both { circle(23, 16, 5, gold), pocket(42, 104, blouse) }, D.heart(0, 40, 28, blouse) } }
end

function C.fairy(colour, wing)
  local veins = stroke("M40 10Q110-20 166-62M40 40Q100 70 140 116", "white", 3) .. circle(158, -30, 9, "white")
    .. circle(112, 112, 6, "white")
  return {
    back = group({ opacity = 0.92 }, both { shape("M30 30C110 20 176 80 154 132C110 156 50 100 30 30Z", wing, veins),
      shape("M30 20C60-50 150-104 190-82C214-30 140 40 30 20Z", wing, veins) }),
    front = { skirt(158, 98, darker(colour, 0.1), nil, 6, true), skirt(122, 84, lighter(colour), nil, 5, true),
      bodice(colour, D.crease "M0-10V60M0 20L24 0M0 20L-24 0M0 44L30 20M0 44L-30 20"),
      each(5, function(i) return D.flower(i * 20 - 60, 68 - math.abs(i - 3) * 2, 12,
        i % 2 == 0 and snow or wing) end) },
  }
end

function C.mermaid(colour, top)
  local fin = shape("M0 186L52 176C84 186 116 204 124 236C84 246 30 238 0 204Z", top,
    D.crease "M30 200L70 234M48 194L102 228")
  local shell = place(21, 12, shape(D.bumps(0, 0, 20, 18, 7), top, D.crease "M0 16V-18M0 16L-14-12M0 16L14-12"))
  return { front = { both(fin), bodice(lighter(colour, 0.6)), both(shell),
    shape(mirror "M0 76L47 58C72 100 64 150 54 190Q24 200 0 214", colour, D.scales(lighter(colour, 0.55))),
    each(9, function(i) return D.ball(i * 11 - 55, 76 - math.abs(i - 5) * 4, 6, snow) end) } }
end

function C.robe(colour, trim, print)
  return { front = {
    shape("M-60 4L-112 44Q-122 96-96 124Q-70 110-68 70ZM60 10L76 60Q84 112 112 116Q130 80 120 40Z", colour, print),
    sleeves(long, colour, trim, print),
    shape(mirror "M0 60L48 60Q62 140 66 228Q30 236 0 236", colour, { print, stroke("M20 70Q30 150 26 236", trim, 7) }),
    shirt(colour, { print, stroke("M-22-36L8 14M22-36L-22 44", trim, 11) }, 66),
    shape(D.box(-52, 40, 104, 38, 7), trim), D.cord("M-50 59H50", gold, 3), D.flower(0, 59, 14, snow) } }
end

local function sailorTop(colour, hem)
  return { sleeves(short, snow, colour), shirt(snow, nil, hem),
    both(shape("M0 18L20-39L54-26Q42 6 0 18Z", colour, stroke("M46-28Q36-4 6 8", "white", 2.5))),
    both(shape("M0 18L20 46L6 50Z", "red")), D.ball(0, 18, 7, "red") }
end

function C.sailorDress(colour)
  return { front = { skirt(162, 94, colour, stroke("M-100 134Q0 170 100 134", "white", 6), 9), sailorTop(colour, 70) } }
end

function C.sailor(colour) return { front = { trousers(168, colour, nil, snow), sailorTop(colour, 98) } } end

function C.coat(colour, trim, print)
  return { front = { trousers(228, "#5a79c9"), sleeves(long, colour, trim, print),
    shape(mirror "M0-24L22-37L48-27Q50 50 80 156Q40 170 0 170", colour, { print, D.crease("M0-20V170", 3),
      D.band(154, 30, trim) }),
    hood(trim), both { pocket(42, 108, trim), D.buttons(13, 10, 82, 3, trim) } } }
end

function C.winter(colour)
  return { front = { tights(snow, D.stripes(lighter(colour, 0.4))), sleeves(long, colour, snow), skirt(160, 92, colour),
    D.cord("M-88 154Q0 186 88 154", snow, 20), shirt(colour, nil, 66), belt(58, coal),
    shape(mirror "M0-30L40-36Q72-16 80 10Q40 34 0 22", colour), D.cord("M-76 10Q-40 34 0 20Q40 34 76 10", snow, 11),
    both(D.fluff(11, -12, 8, 8, snow, 6)) } }
end

function C.ladybird()
  local dress = C.sundress("red", D.spots(coal), coal)
  return { back = both(shape("M20-20C110-40 160 40 150 130C90 130 30 70 20-20Z", "red", D.spots(coal))),
    front = { tights(coal), sleeves(long, coal), dress.front } }
end

function C.tee(colour, shorts, motif, print)
  return { front = { trousers(164, shorts, nil, lighter(shorts)), sleeves(short, colour, nil, print),
    shirt(colour, print),
    D.cord("M-21-36Q0-10 21-36", darker(colour, 0.1), 4), motif and icon(motif, 0, 36, 62) } }
end

function C.football(colour, second, number)
  return { front = { both(shape("M10 196H51L48 236H14Z", colour, D.band(203, 7, second))),
    trousers(160, second, both(rect(48, 70, 6, 100, colour))), sleeves(short, colour, second),
    shirt(colour, D.pinstripes(lighter(colour, 0.3))), pointedCollar(second), text(number, 0, 42, 58) } }
end

function C.dungarees(colour, top, print)
  local stitches = stroke("M-26 12H26", gold, 1.6, { stroke_dasharray = "4 4" })
  return { front = { sleeves(short, top, nil, print), shirt(top, print, 76),
    trousers(230, colour, rect(20, 166, 24, 24, top, { rx = 5 }), lighter(colour, 0.45)),
    both(D.cord("M24 10L33-28", colour, 9)), shape(mirror "M0 4L32 4Q32 56 50 66L51 82L0 84", colour, stitches),
    both(D.ball(23, 14, 5.5, gold)), pocket(0, 32, lighter(colour, 0.2)) } }
end

function C.hoodie(colour, jeans, print)
  return { front = { trousers(232, jeans, nil, darker(jeans, 0.1)), sleeves(long, colour, nil, print),
    shirt(colour, { print, D.band(96, 20, darker(colour, 0.12)) }, 104), shape(mirror "M0 54L24 54L36 86L0 88",
      lighter(colour, 0.2)),
    hood(lighter(colour, 0.2)), both { D.cord("M12-14Q16 6 13 24", snow, 2), D.ball(13, 27, 4, snow) } } }
end

local function jacket(colour, lapel, hem, inside)
  return both { shape({ "M22-38L48-27Q52 10 49 50L", 50 + hem / 12, hem, "Q30", hem + 10, 10, hem + 2, "L2 48Z" },
    colour, inside),
    shape("M22-39L38-30L34-8L26-6L30 4L2 48Z", lapel) }
end

function C.suit(colour, tie)
  return { front = { trousers(234, colour, both(D.crease "M32 130V234")), sleeves(long, colour, snow),
    shirt(snow, nil, 90),
    jacket(colour, lighter(colour, 0.2), 108), D.buttons(0, 8, 26, 2, coal), D.ball(0, 54, 5, gold),
    D.bow(0, -17, 46, tie),
    D.flower(36, 18, 10, tie) } }
end

function C.doctor()
  return { front = { trousers(232, "teal"), sleeves(long, snow), shirt("teal"), jacket(snow, snow, 156),
    both(pocket(38, 108, snow)),
    D.cord("M-26-34Q-40 20-22 26Q-8 22-14-4M26-34Q40 0 30 34", coal, 2.5), D.ball(29, 42, 10, D.silver),
    stroke("M38 114v12M32 120h12", "green", 4) } }
end

function C.hero(colour, cloak, skirted)
  return { back = cape(cloak), front = { tights(colour), sleeves(long, colour, gold),
    skirted and skirt(134, 84, cloak) or trousers(136, cloak), shirt(colour, nil, 70), belt(62, gold),
    shape(mirror "M0-6L22-6L34 12L0 52", gold), path("M6-2L-12 22H-1L-5 42L13 14H2Z", cloak),
    both(shape("M2-20L22-39L52-28Q36-12 2-20Z", cloak)), D.ball(0, -19, 7, gold) } }
end

function C.astronaut(trim)
  return { back = shape(D.box(-74, -44, 148, 120, 22), "grey"), front = {
    trousers(230, snow, both(path(D.box(16, 166, 32, 28, 10), trim)), trim), sleeves(long, snow, trim), shirt(snow),
    belt(84, "grey"),
    shape(D.box(-30, 10, 60, 50, 9), D.silver), rect(-22, 17, 44, 17, "#27306b", { rx = 4 }),
    stroke("M-17 26h9l4-5 6 9 4-4h11", "green", 2),
    each(3, function(i) return circle(i * 17 - 34, 47, 5.5, bright(i * 2 - 1)) end), D.cord("M-36-36Q0-6 36-36", trim,
      12) } }
end

function C.firefighter()
  local function tape(y) return D.band(y, 16, "yellow") .. D.band(y + 5, 6, snow) end
  return { front = { trousers(232, "#33407a", tape(196)), sleeves(long, "#f0483e", "yellow"),
    shirt("#f0483e", { tape(28), tape(98), D.crease("M0-20V130", 3) }, 122), pointedCollar(coal), belt(68, coal),
    D.buttons(0, 0, 56, 3, D.silver), D.star(27, 8, 9, gold) } }
end

function C.pirate()
  return { front = { shape(mirror "M0 70L49 70Q62 120 60 196L48 186L40 202L28 188L18 202L6 190L3 134L0 132", "#6d4a36"),
    sleeves(74, snow, nil, D.stripes "red"), shirt(snow, D.stripes "red", 84),
    both(shape("M22-38L48-27Q54 30 52 82L28 90Q18 30 22-38Z", coal, D.buttons(32, 10, 54, 3, gold))),
    shape("M34 88L62 140L44 134L38 148Z", "red"), belt(80, D.leather) } }
end

function C.cowboy()
  local check = D.checks "white"
  return { front = { trousers(232, "#4a78c8", both(path("M36 70H70V240H22Q34 160 36 70Z", "wood")
    .. stroke("M50 110V228", "cream", 9,
    { stroke_dasharray = "2.5 6", stroke_linecap = "butt" }))), sleeves(long, "red", nil, check),
      shirt("red", check, 84),
    both(shape("M22-38L48-27Q54 30 52 70L24 80Q16 30 22-38Z", D.leather)), belt(82, coal), D.star(36, 24, 10, gold),
    shape("M-28-38Q0-24 28-38Q24-4 0 12Q-24-4-28-38Z", "yellow", D.dots "orange") } }
end

function C.dinosaur(colour)
  local spots = D.spots(darker(colour, 0.12))
  return {
    back = { each({ { -78, 148, 10 }, { -108, 152, -6 }, { -134, 140, 40 } }, function(spike)
      return place(spike[1], spike[2], shape("M-14 12L0-22L14 12Z", "orange"), { rotate = spike[3] })
    end), shape("M-30 120C-80 170-130 164-164 116C-164 200-90 226-30 196Z", colour, spots) },
    front = { trousers(232, colour, spots, "orange"), sleeves(long, colour, "orange", spots), shirt(colour, spots),
      shape(D.oval(0, 58, 33, 58), "#fff0a8", D.crease "M-34 24H34M-34 46H34M-34 68H34M-34 90H34"), hood(colour) },
  }
end

function C.karate()
  return { front = { trousers(216, snow), sleeves(84, snow), shirt(snow, D.cord("M-22-36L6 16", snow, 8)
    .. D.cord("M22-36L-22 66V130", snow, 8), 124),
    shape(D.box(-56, 68, 112, 15, 5), "orange"), both(shape("M0 74L30 112L18 120L-4 84Z", "orange")),
    shape(D.box(-9, 65, 18, 21, 6), "orange") } }
end

function C.king(colour)
  return { back = cape("#e23b57", D.band(196, 40, snow)), front = { tights(snow), sleeves(long, colour, gold),
    shirt(colour, { D.stars(lighter(colour)), D.band(128, 30, gold) }, 140), belt(70, "#e23b57"),
    stroke("M-30-10Q0 56 30-10", gold, 5), D.ball(0, 30, 12, gold), D.ball(0, 30, 6, "red"),
    both(shape("M0-20L22-40Q62-36 74-4Q30 16 0-20Z", snow, D.seeds(coal))) } }
end

function C.knight(colour)
  local mail = D.scales "#8f9ab8"
  return { front = { trousers(230, D.silver, mail), both(D.ball(31, 180, 19, D.silver)), sleeves(long, D.silver, "grey",
    mail),
    shirt(colour, { rect(0, -40, 80, 200, snow), D.band(132, 20, gold) }, 140), belt(76, D.leather),
    shape(mirror "M0 0L22 6Q26 40 0 56", gold), D.star(0, 26, 12, colour),
    both(shape("M28-32Q72-44 82 4Q48 14 28-32Z", D.silver)) } }
end

return C
