-- The instruments, each with the phrase that it plays. They are drawn upright round the point where the fist grips.

local D = require "draw"
local fist = require("body").fist

local shape, mirror, both, cord, snow, gold, silver, coal = D.shape, D.mirror, D.both, D.cord, D.snow, D.gold, D.silver,
D.coal

local function held(tilt, body) return place(fist[1], fist[2], body, { rotate = tilt }) end
-- Lies across the body, with its far end under the other hand.
local function slung(body) return held(63, body) end
local function handle(top, colour) return shape(D.box(-8, top, 16, 38 - top, 8), colour) end

local function strings(count, from, to)
  return each(count, function(i) return stroke({ "M", (i - (count + 1) / 2) * 4, from, "V", to }, "cream", 1.1) end)
end

local function neck(length, colour)
  return {
    both(each(3, function(i) return D.ball(17, -28 - i * 12, 4.5, snow) end)),
    shape(D.box(-10, -34, 20, length + 34, 3), "#6b4028",
      each(9, function(i) return D.band(i * 16 - 30, 1.6, gold) end)),
    shape(D.box(-14, -74, 28, 46, 8), colour),
  }
end

local function strap(colour) return cord("M-34 80L-30-28M44 80L30-28", colour, 5) end
local function mallet(tilt, head) return held(tilt, { cord("M0 0V-82", "wood", 6), D.ball(0, -84, 11, head) }) end

local function phrase(notes, program, tempo, more) return tune(with({ notes, program = program, tempo = tempo or 300 },
  more)) end
local function beat(hits, tempo) return tune { hits, kit = 0, tempo = tempo } end

return {
  { "microphone", phrase("C5 E5 G5 E5 C6:3", 53, 240), held(14, {
    shape("M-13-44H13L8 42Q0 48-8 42Z", "purple"), D.ball(0, -68, 27, silver,
      group({ transform = "rotate(45) scale(0.4)" }, D.checks "#8f9ab8")), shape(D.box(-19, -48, 38, 11, 4), "pink"),
  }) },
  { "guitar", phrase("C3+E3+G3+C4+E4:2 F3+A3+C4+F4 G3+B3+D4+G4 C3+E3+G3+C4+E4:3", 25, 220, { strum = 0.02 }), slung {
    shape(mirror "M0 92C34 92 44 110 40 132Q34 150 44 164C68 196 50 236 0 236", "#f5a94a",
      stroke(mirror "M0 92C34 92 44 110 40 132Q34 150 44 164C68 196 50 236 0 236", "#c9702a", 10)),
    circle(0, 150, 18, "#4a2a22", pen("cream", 3)), neck(128, "#f5a94a"), shape(D.box(-19, 190, 38, 11, 4), "#6b4028"),
    strings(4, -56, 194),
  } },
  { "maracas", beat("maracas! maracas maracas! maracas shaker! shaker maracas! maracas shaker!:2", 400),
    each({ { 2, "green" }, { 44, "red" } }, function(one)
      return held(one[1], { handle(-56, "#f3d19a"), shape(D.oval(0, -84, 29, 37), one[2], { D.band(-96, 24, "yellow"),
        stroke("M-30-79l10-10 10 10 10-10 10 10 10-10 10 10", "purple", 3.5), D.shine "M-17-102q4-9 12-11" }) })
    end) },
  { "trumpet", phrase("G4:1/2 G4:1/2 C5 E5 G5 E5:1/2 G5:2.5", 56, 220), held(24, {
    cord("M0 70V-70M-8-44Q-30-54-30-30V26Q-30 46-8 40", gold, 8), shape("M-10 80Q0 60 10 80Z", silver),
    each(3, function(i) return { cord({ "M-34", -16 - i * 11, "H16" }, gold, 5), D.ball(21, -16 - i * 11, 5,
      snow) } end),
    shape(mirror "M0-58L7-58Q10-112 40-130L0-130", gold, D.shine "M-4-80Q-8-106-20-120"), shape(D.oval(0, -131, 41, 10),
      "#e09a1e"),
  }) },
  { "drum", beat("snare snare:1/2 snare:1/2 snare hightom midtom lowtom kick+crash:3", 280), {
    strap(snow), shape("M-50 92V150C-50 176 110 176 110 150V92Z", "red",
      { stroke("M-50 104L-30 162L-8 112L14 168L36 114L58 166L80 110L98 158L110 104", "white", 3.5),
      stroke("M-50 150C-50 174 110 174 110 150", gold, 16) }),
    shape(D.oval(30, 94, 82, 23), gold), shape(D.oval(30, 91, 73, 16), "cream"), mallet(-138, "blue"),
  } },
  { "violin", phrase("G4 B4 D5 G5:2 F#5 G5:3", 40, 260), held(-14, {
    shape(mirror "M0 44C30 44 44 62 36 84Q22 90 26 106Q28 116 40 118C54 152 34 176 0 176", "#cf6a2e",
      D.shine "M-24 62Q-20 54-10 52M-34 136Q-34 154-22 162"),
    both { stroke("M15 102q6 0 3 14t5 16", coal, 2.6), D.ball(13, -34, 4.5, coal), D.ball(13, -46, 4.5, coal) },
    shape("M-6-52H6L9 98H-9Z", coal), D.ball(0, -60, 11, "#cf6a2e"), shape("M-9 138H9L4 170H-4Z", coal),
    cord("M-10 122H10", "cream", 2), strings(3, -46, 138),
  }) },
  { "tambourine", beat("tambourine! tambourine:1/2 tambourine:1/2 tambourine! tambourine tambourine!:2", 220),
    held(36, {
    cord("M20-6q24 20 12 44t10 34", "teal", 4), cord("M30-14q34 10 30 38t16 30", "yellow", 4),
    shape(D.oval(0, -56, 56), "pink"), shape(D.oval(0, -56, 43), "cream"), D.star(0, -55, 22, "orange"),
    each(5, function(i) return place(0, -56, shape(D.oval(0, 51, 13, 8), gold), { rotate = i * 60 }) end),
  }) },
  { "saxophone", phrase("C4 Eb4:1/2 F4 F#4:1/2 G4 Bb4 C5:3", 65, 220), held(-4, {
    cord("M0-40Q-2-72-30-66", gold, 8), cord("M-30-66L-46-60", coal, 6),
    shape("M-8-44H8L16 86Q20 102 32 98Q42 92 36 52L86 70Q70 84 66 108C58 146-10 148-16 96Z", gold,
      D.shine "M-6 40L-6 96Q0 120 20 124"),
    place(61, 60, shape(D.oval(0, 0, 31, 12), "#e09a1e"), { rotate = 20 }),
    each({ -30, 34, 52, 70 }, function(y) return D.ball(2, y, 6, snow) end),
  }) },
  { "bell", phrase("C6 G5 C6 G5 C6:3", 14, 240), held(-24, {
    shape(D.box(-8, -44, 16, 84, 8), "red"), D.ball(0, -46, 13, "red"), D.ball(6, 116, 11, "wood"),
    shape(mirror "M0 32C30 32 30 66 34 84Q38 98 48 104Q50 114 0 114", gold, { D.band(92, 6, "#e09a1e"),
      D.shine "M-14 48Q-22 60-22 80" }), D.bow(0, 34, 42, "teal"),
  }) },
  { "electric_guitar", phrase("E3+B3 E3+B3 G3+D4 A3+E4:2 G3+D4 E3+B3:3", 29), slung {
    shape("M-10 128Q-24 126-28 92C-54 110-44 140-38 156C-70 200-46 236 0 236"
      .. "C46 236 66 204 40 164C44 146 52 124 34 108Q26 130 10 128Z", "red",
      path("M-14 132Q-32 160-18 188Q20 196 36 208Q40 180 26 164Q34 140 14 132Z", snow)),
    neck(136, "red"), shape(D.box(-13, 152, 26, 9, 3), coal), shape(D.box(-13, 172, 26, 9, 3), coal),
    shape(D.box(-15, 196, 30, 9, 3), silver),
    strings(4, -56, 198), D.ball(28, 212, 5, gold),
  } },
  { "recorder", phrase("G5 A5 B5 D6 B5 A5 G5:3", 74), held(14, {
    shape(mirror "M0-122L6-122Q13-108 12-84L9 74Q10 88 18 98L0 100", "teal", { D.band(-84, 9, "cream"),
      D.band(68, 8, "cream"), D.band(-124, 14, "cream"), D.shine("M-5-70V60", 2.5) }),
    rect(-5, -103, 10, 11, coal, { rx = 2 }), each({ -62, -47, -32, 34, 50 }, function(y) return circle(0, y, 3.8,
      coal) end),
  }) },
  { "xylophone", phrase("C5 D5 E5 F5 G5 A5 B5 C6:3", 13, 440), {
    strap "blue", cord("M-58 92L118 102M-58 142L118 128", "wood", 9),
    each(7, function(i)
      local x, height = i * 24 - 72, 96 - i * 6
      return { shape(D.box(x, 116 - height / 2, 21, height, 6), bright(i)), D.buttons(x + 10.5, 91 + i * 1.5,
        143 - i * 2, 2, snow) }
    end), mallet(-150, "red"),
  } },
  { "triangle", beat("triangle triangle triangle:1/2 triangle:1/2 triangle:3", 170), held(-8, {
    cord("M0 0Q-10 30 0 48Q10 30 0 0", "red", 2.5), cord("M-40 118L-4 48Q0 42 4 48L48 130Q50 136 42 136H-40", silver,
      7),
    stroke("M4 4Q56 10 66 56", "red", 2.5), cord("M66 58L72 128", silver, 4), D.ball(66, 58, 6, "red"),
  }) },
  { "banjo", phrase("G3 B3 D4 G4 D4 B3 D4 G4 B4 G3+D4+G4:4", 105, 480), slung {
    shape(D.oval(0, 178, 56), "blue"), shape(D.oval(0, 178, 45), "cream"),
    each(12, function(i) return place(0, 178, circle(0, 50.5, 2.6, snow), { rotate = i * 30 }) end),
    neck(138, "blue"), shape(D.box(-15, 196, 30, 8, 3), "wood"), strings(4, -56, 222),
  } },
  { "lyre", phrase("C4 E4 G4 C5 E5 G5 C6:5", 46, 480), held(26, {
    each(5, function(i) return cord({ "M", i * 10 - 30, "-122V-20" }, snow, 0.1) end), cord("M-42-120H42", "wood", 7),
    shape(mirror("M0-28C44-28 42-64 30-90C20-116 32-146 54-140Q62-128 50-124C38-118 50-98 56-78"
      .. "C66-36 36-4 10-4L8 34L0 36"), gold, both(D.shine("M50-70Q52-36 26-20", 3))),
  }) },
  { "keytar", phrase("C5 C5 G5 G5 A5 A5 G5:3", 81, 320), slung {
    shape("M-10-50Q0-60 12-50L14 50L44 70V226Q0 246-40 226L-36 84L-12 50Z", "purple"), shape(D.box(-8, 78, 46, 140, 4),
      snow,
      each(9, function(i) return { D.crease { "M-8", 78 + i * 14, "h46" }, i % 7 ~= 3 and i ~= 7 and rect(-8,
        74 + i * 14, 27, 8, coal) } end)),
    each(4, function(i) return D.ball(-22, 80 + i * 20, 5.5, bright(i)) end), D.star(1, -36, 7, "yellow"),
  } },
}
