local instrument = require "instrument"
local common = require "common"
local shapes = require "shapes"
local S, sticker, bothSides = scenery, common.sticker, common.bothSides

local gold = "#ffc533"

local function cord(length, colour)
  local line = { "M0", -length / 2, "V", length / 2 }
  return { stroke(line, "white", 11), stroke(line, colour, 6) }
end

-- A key for the string at x between two heights. The frame covers its ends, so that it seems to stay fixed there.
local function harpString(x, top, bottom, spacing, colour, pitch, voice)
  local length = bottom - top
  return {
    at = { x, (top + bottom) / 2 }, size = { 60, length }, hit = { spacing, length },
    sound = note(with(voice, { pitch })),
    draw = { cord(length, colour), shapes.bead(0, 0, 24, colour, pitch:sub(1, 1)) },
  }
end

local function pin(x, y) return circle(x, y, 7, radial("white", "#ffe9a8"), pen("#a8691c", 2)) end

-- A gilded concert harp in a castle's hall. Its jewels play rolled chords.
do
  local neck = shapes.tube { { 372, 112, 38 }, { 470, 84, 37 }, { 600, 104, 33 }, { 740, 172, 30 }, { 870, 204, 28 },
    { 970, 180, 28 },
    { 1050, 176, 29 }, { 1092, 222, 30 }, { 1078, 272, 30 }, { 1040, 300, 30 } }
  local box = shapes.tube { { 400, 672, 64 }, { 740, 480, 48 }, { 1056, 290, 30 } }
  local function stringX(i) return 398 + i * 72 end

  local pillar = {
    rect(340, 130, 60, 490, common.tube(gold)),
    each(3, function(i) return stroke({ "M", 340 + i * 15, 196, "V560" }, darker(gold, 0.2), 3) end),
    path("M324 70H416L402 160H338Z", common.tube(gold)), path("M338 580H402L420 650H320Z", common.tube(gold)),
    each({ { 68, 104 }, { 156, 80 }, { 176, 70 }, { 572, 76 } }, function(ring)
      return rect(370 - ring[2] / 2, ring[1], ring[2], 15, common.tube(lighter(gold, 0.2)),
        { rx = 7, stroke = darker(gold, 0.25), stroke_width = 2 })
    end),
    path("M330 66L322 22 348 42 370 12 392 42 418 22 410 66Z", common.tube(gold), pen(darker(gold, 0.15), 3)),
    circle(370, 50, 8, "red"), ellipse(370, 118, 14, 20, "red", pen("white", 3)),
  }

  local drawing = sticker {
    clipped(rect(380, 0, 800, 660), { box.draw("#b8552f", -1), path(box.strip(-1, -0.62), "#ffe2a0") }),
    each(8, function(i) return box.at(1.2 + i * 0.2,
      function(r) return S.blossom(0, r * 0.24, r * 0.76, "cream") end) end),
    neck.draw(gold, -1), box.ring(2.95, gold, 30), pillar,
    each({ 312, 536 }, function(x) return ellipse(x, 678, 28, 12, darker(gold, 0.12)) end),
    rect(290, 622, 270, 54, vertical(lighter(gold, 0.3), darker(gold, 0.15)), { rx = 22 }),
    each(5, function(i) return circle(290 + i * 45, 648, 8, bright(i * 2 - 1), pen("white", 2)) end),
    each(8, function(i) return pin(stringX(i), neck.heightAt(stringX(i)) + 6) end),
  }

  local function window(x)
    local arch = "M-76 430V230Q-76 150 0 116Q76 150 76 230V430Z"
    return place(x, 0, {
      path(arch, vertical("#58b6ff", "#e2f5ff"), pen("#cdbcf7", 26)),
      clipped(path(arch), { S.cloud(20, 230, 100), ellipse(0, 440, 150, 70, "#93de7c"), icon("castle", 0, 340, 110) }),
      stroke(arch, "#f1e9ff", 8), rect(-100, 430, 200, 20, "#f1e9ff", { rx = 8 }),
    })
  end

  local function banner(x, colour)
    return place(x, 140, {
      path("M-46 0H46V220L0 180-46 220Z", colour, pen(gold, 5)), stroke("M-60 0H60", gold, 11),
      icon("crown", 0, 80, 62),
    })
  end

  local stones = define("pattern", { width = 180, height = 140, patternUnits = "userSpaceOnUse" },
    each({ { 3, 3 }, { -87, 73 }, { 93, 73 } }, function(at)
      return rect(at[1], at[2], 174, 64, "#6f5bbd", { rx = 10 })
    end))

  local chords = { "C3+G3+C4+E4+G4+C5", "D3+A3+D4+F4+A4+D5", "F3+C4+F4+A4+C5+F5", "G3+D4+G4+B4+D5+G5",
    "A3+E4+A4+C5+E5+A5" }
  local jewels = each(chords, function(chord, i)
    local colour = ({ "red", "orange", "green", "blue", "pink" })[i]
    return {
      at = { 690 + i * 118, 590 }, size = { 132, 132 }, hit = { 118, 116 },
      sound = note { chord, program = 46, strum = 0.055, hold = 1.4 },
      draw = function(pressed)
        local stone = lighter(colour, pressed and 0.4 or 0)
        return { pressed and shapes.glow(76), place(0, pressed and -8 or 0, {
          sticker(path("M-30-42H30L52-12 0 48-52-12Z", stone)), path("M-30-42H30L52-12H-52Z", lighter(stone, 0.3)),
          path("M0-42L22-12H-22Z", lighter(stone, 0.6)), path("M22-12H52L0 48Z", darker(stone, 0.22)),
          path("M-22-12H22L0 48Z", lighter(stone, 0.15)),
          path(starPath(-26, -26, pressed and 24 or 12, 4, 4), "white"),
        }) }
      end,
    }
  end)

  instrument { name = "harp1", ambience = "sparkles",
    backdrop = {
      S.band(S.top, 600, "#604dab"), S.band(S.top, 600, stones), place(0, 22, { window(1240), window(-110) }),
      banner(226, "#e8456b"), banner(1450, "#e8456b"),
      S.floor(590, "#d9c8f0", "#cdbcf7"), S.rug(480, 700, 640, "#e8456b"), S.shadow(1044, 728, 620),
      each({ 790, 1298 }, function(x) return path({ "M", x - 18, 670, "h36l-10 56h-16Z" }, common.tube(gold)) end),
      rect(740, 616, 608, 52, vertical("#f0567a", "#b82a55"), { rx = 24 }),
      rect(748, 660, 592, 18, vertical(lighter(gold), darker(gold, 0.1)), { rx = 8 }),
    },
    parts = { frame = { shapes.onCanvas(drawing, 1) } },
    keys = shapes.joined(jewels, each(8, function(i)
      local x = stringX(i)
      return harpString(x, neck.heightAt(x), box.heightAt(x) - 24, 72, bright(i), common.pitch(i, 4),
        { program = 46, hold = 1.4 })
    end)),
  }
end

-- A lacquered bow harp with a bird's head, afloat under cherry blossom. The lotuses round it chime.
do
  local lacquer, deck = "#e63f4a", 462
  local bow = shapes.tube { { 500, 518, 44 }, { 390, 506, 43 }, { 290, 434, 40 }, { 256, 310, 34 }, { 330, 160, 30 },
    { 500, 84, 27 }, { 720, 112, 24 },
    { 920, 212, 22 }, { 1080, 282, 20 }, { 1170, 262, 20 }, { 1196, 204, 22 } }
  local hull = "M380 462H1150Q1200 458 1232 420Q1226 560 1040 562H480Q420 562 380 548Z"
  local function stringX(i) return 322 + i * 88 end

  local bird = place(1202, 204, {
    each(3, function(i)
      return place(-10, -14, path("M0 0Q-18-30 0-52Q18-30 0 0Z", bright(i + 3)), { rotate = 8 - i * 32 })
    end),
    path("M22-12Q54-10 68 12Q44 10 22 14Z", gold), ellipse(0, 0, 36, 31, lacquer), circle(10, -6, 10, "white"),
    circle(12, -6, 6, "ink"),
    ellipse(2, 13, 9, 6, "#ffb0b8"),
  }, { scale = 1.2 })

  local drawing = sticker {
    stroke("M1130 290V346", gold, 4), circle(1130, 346, 9, "teal"), path("M1124 352h12l9 46h-30Z", gold),
    bow.draw(lacquer, -1), each({ 3.3, 4, 4.7, 9.6, 10.3 }, function(at) return bow.ring(at, gold, 13) end), bird,
    path(hull, vertical(lacquer, darker(lacquer, 0.35))),
    clipped(path(hull), each(16, function(i)
      return each(3, function(n)
        return circle(300 + i * 60, 560, 46 - n * 11, n == 1 and "#3b2a5a" or "none", pen(gold, 3))
      end)
    end)),
    rect(370, deck, 20, 94, common.tube(gold), { rx = 9 }),
    rect(362, deck - 10, 800, 24, vertical(lighter(gold, 0.4), darker(gold, 0.1)), { rx = 12 }),
    each(8, function(i)
      return { pin(stringX(i), bow.heightAt(stringX(i))), pin(stringX(i), deck + 2),
        S.blossom(stringX(i) + 44, 498, 26, "#ffd9e8") }
    end),
  }

  local function cherryTree(x, flip)
    return place(x, 0, {
      stroke("M0 470Q30 260 0 120", "#7a4a4a", 44), stroke("M14 270Q60 170 200 140", "#7a4a4a", 22),
      S.scatter(34, { -150, -130, 520, 250 }, function(px, y, i, dice)
        return circle(px, y, dice(56, 84), i % 2 == 0 and "#ffb3d1" or "#ffc9de")
      end),
      S.scatter(56, { -150, -120, 520, 280 }, function(px, y, i, dice)
        return S.blossom(px, y, dice(20, 32), i % 3 == 0 and "#ff8fbb" or "white")
      end),
    }, { flip = flip })
  end

  local scale = { "C", "D", "E", "G", "A" }
  local function pitch(i, octave) return scale[(i - 1) % 5 + 1] .. octave + (i - 1) // 5 end

  local lotuses = each(10, function(i)
    return {
      at = { 30 + i * 124, 624 }, size = { 130, 130 }, hit = { 124, 108 },
      sound = note { pitch(i, 5), program = 8, hold = 0.8 },
      draw = function(pressed)
        local colour = lighter(bright(({ 1, 2, 3, 7, 8 })[(i - 1) % 5 + 1]), pressed and 0.35 or 0.05)
        return { pressed and shapes.glow(74), sticker {
          ellipse(0, 30, 54, 18, "#3fb968"),
          each({ -2, 2, -1, 1, 0 }, function(n)
            return place(0, 30, path("M0 0C-28-14-22-50 0-70C22-50 28-14 0 0Z", vertical(lighter(colour, 0.5), colour),
              pen(darker(colour, 0.15), 2)),
              { rotate = n * (pressed and 40 or 29), scale = 1.06 - math.abs(n) * 0.13 })
          end),
        } }
      end,
    }
  end)

  instrument { name = "harp2", ambience = "clouds",
    backdrop = {
      S.sky("#6fb8f5", "#ffe0ea", 430),
      path("M290 456Q570 350 660 196H760Q850 350 1130 456Z", "#8f9ce0"),
      path("M660 196H760Q782 236 816 272L770 258 744 290 710 256 676 290 650 258 604 272Q638 236 660 196Z", "#eef0ff"),
      S.hill(430, "#9fdc9a", 14), cherryTree(-70), cherryTree(1436, true), S.water(486, "#56bfe8"),
      ellipse(780, 566, 440, 16, "ink", { opacity = 0.14 }), icon("duck", 300, 726, 70),
      icon("tropical-fish", 1040, 728, 66, { opacity = 0.7 }),
    },
    parts = { frame = { shapes.onCanvas(drawing, 1) } },
    keys = shapes.joined(lotuses, each(8, function(i)
      return harpString(stringX(i), bow.heightAt(stringX(i)), deck, 88, bright(i), pitch(i, 4),
        { program = 107, hold = 1.1 })
    end)),
  }
end

-- A lyre of shell and coral on the sea bed, with a pearl on each string. The creatures round it play ripples of notes.
do
  local middle, top, bottom, coral = 672, 112, 530, "#ff8f7a"
  local arm = shapes.tube { { 130, 584, 44 }, { 270, 504, 42 }, { 322, 390, 35 }, { 280, 250, 29 }, { 250, 140, 25 },
    { 262, 72, 21 },
    { 304, 54, 17 }, { 328, 88, 13 }, { 312, 118, 10 } }
  local function stringX(i) return middle + (i - 3.5) * 78 end

  local halfFrame = {
    arm.draw(coral, 1), arm.at(9, function() return circle(0, 0, 17, radial("white", "#e6dcff")) end),
    each({ 2.2, 3, 3.8 }, function(at) return arm.ring(at, gold, 13) end),
  }
  local scallop = place(middle, 664, {
    path("M-90 8L-60-50H60L90 8Z", "#f0a0d8", pen("#f0a0d8", 12)),
    each({ -4, 4, -3, 3, -2, 2, -1, 1, 0 }, function(n)
      local x, y = 236 * math.sin(n * 0.33), -52 - 112 * math.cos(n * 0.33)
      local rib = shapes.tube { { n * 6, -14, 8 }, { x, y, 44 } }
      local colour = n % 2 == 0 and "#ffc9ea" or "#f7aee0"
      return { circle(x, y, 44, colour, pen("#d97cc4", 3)), path(rib.strip(-1, 1), "none", pen("#d97cc4", 3)),
        path(rib.strip(-0.97, 0.97), colour),
        circle(x, y, 42.5, colour), path(rib.strip(-0.1, 0.1), "white", { opacity = 0.5 }) }
    end),
    circle(0, -30, 26, radial("white", "#e6dcff"), pen("#d97cc4", 3)),
  })
  local drawing = sticker {
    rect(middle - 256, top - 18, 512, 36, vertical(lighter(gold, 0.45), darker(gold, 0.12)), { rx = 16 }),
    bothSides(function(side) return place(middle, 0, halfFrame, { flip = side < 0 }) end), scallop,
    each(6, function(i) return pin(stringX(i), top) end),
    path(starPath(middle, 68, 34, 17), "orange", pen("orange", 10)), common.face(middle, 68, 34),
  }

  local pearls = each(6, function(i)
    local pitch = common.pitch(i, 5)
    return {
      at = { stringX(i), 300 }, size = { 90, 90 }, hit = { 78, 400 }, order = 1,
      sound = with(together { note { pitch, program = 46, hold = 1.2 },
        note { pitch, program = 11, hold = 1.2, gain = -3 } }, { family = "note" }),
      draw = function(pressed)
        return { pressed and shapes.glow(54),
          shapes.bead(pressed and -5 or 0, 0, 31, lighter(bright(i), pressed and 0.5 or 0.1), pitch:sub(1, 1)) }
      end,
    }
  end)

  local creatures = each({
    { "dolphin", 232, 256, "C4+E4+G4+C5+E5+G5" }, { "octopus", 236, 540, "F4+A4+C5+F5+A5+C6" },
    { "spouting-whale", 1190, 256, "G4+B4+D5+G5+B5+D6" }, { "crab", 1150, 540, "C5+E5+G5+C6+E6+G6" },
  }, function(creature)
    local name, x, y, chord = table.unpack(creature)
    return {
      at = { x, y }, size = { 190, 190 }, hit = { 180, 180 }, round = true,
      sound = note { chord, program = 46, strum = 0.07, hold = 1.3 },
      draw = function(pressed)
        return { pressed and shapes.glow(104), circle(0, 0, pressed and 87 or 80, radial("#f2fdff", "#8fdcff")),
          S.bubble(0, 0, pressed and 186 or 172),
          icon(name, 0, 0, pressed and 134 or 112, { flip = x < middle, rotate = pressed and -10 or 0 }) }
      end,
    }
  end)

  instrument { name = "harp3", ambience = "underwater",
    backdrop = {
      S.underwater("#35bfe8", "#1a55b8"), S.hill(590, "#2a6fc0", 30), S.seaweed(-70, 680, 380),
      S.seaweed(1440, 690, 400), S.seaweed(1330, 670, 230),
      S.sand(630), S.coral(90, 680, 96, "#c58cff"), S.coral(1010, 676, 96, "yellow"), S.rock(370, 676, 76),
      S.shadow(middle, 678, 460),
      S.stand("oyster", 1230, 756, 64), S.stand("spiral-shell", 240, 750, 54),
    },
    parts = {
      frame = { shapes.onCanvas(drawing, 1) },
      strings = each(6, function(i)
        return { at = { stringX(i), (top + bottom) / 2 }, size = { 20, bottom - top },
          draw = cord(bottom - top, bright(i)) }
      end),
    },
    keys = shapes.joined(pearls, creatures),
  }
end
