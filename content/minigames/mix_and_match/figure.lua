-- The frame that every character is drawn on, and the pieces they share.
--
-- x runs from -200 to 200 and y from 0 to 580. Only the neck crosses the cut at y = 230, and only the waist that at
-- y = 410, each as wide in one character as in the next: so any head fits any body, and any body any legs.

local F = { view = { -200, 0, 400, 580 }, cuts = { 230, 410 } }

local function edge(colour) return pen(darker(colour, 0.5), 4) end

function F.shape(d, colour) return path(d, colour, edge(colour)) end
function F.ball(x, y, r, colour) return circle(x, y, r, colour, edge(colour)) end
function F.oval(x, y, rx, ry, colour) return ellipse(x, y, rx, ry, colour, edge(colour)) end
function F.box(x, y, w, h, radius, colour) return rect(x, y, w, h, colour, with(edge(colour), { rx = radius })) end
function F.limb(d, colour, width) return stroke(d, darker(colour, 0.5), width + 8) .. stroke(d, colour, width) end
function F.star(x, y, r, colour) return path(starPath(x, y, r), colour, pen(colour, 3)) end
function F.both(body) return { body, place(0, 0, body, { flip = true }) } end

-- A shape with a pattern inside its edge, and shade down its right side.
function F.solid(d, colour, pattern)
  local shade = path(d, horizontal({ "white", 0.14 }, { "white", 0, at = 0.3 }, { "ink", 0, at = 0.65 },
    { "ink", 0.16 }))
  return { path(d, colour), clipped(path(d), pattern or ""), shade, path(d, "none", edge(colour)) }
end

function F.neck(colour) return F.box(-24, 196, 48, 64, 6, colour) end
function F.face(colour) return F.solid("M0 72C50 72 80 104 80 152S46 224 0 224-80 200-80 152-50 72 0 72Z", colour) end

F.slim = "M-24 240Q-72 240-72 282Q-54 350-62 410H62Q54 350 72 282Q72 240 24 240Q0 256-24 240Z"
F.plump = "M-24 240Q-62 242-76 290Q-100 368-62 410H62Q100 368 76 290Q62 242 24 240Q0 256-24 240Z"

-- A mitten with its wrist at x, y. At an angle of 0 its fingers point up.
function F.hand(x, y, angle, colour)
  return place(x, y, F.shape("M-12 2Q-30-8-30-18Q-26-26-15-17Q-20-42-9-40Q-4-40-3-32Q0-46 8-41Q12-38 11-30Q20-38 23-28Q24-8 12 2Q0 8-12 2Z", colour),
    { rotate = angle })
end

function F.eye(x, y, r)
  r = r or 15
  local pupil = x * 0.93
  return { ellipse(x, y, r, r * 1.15, "white", pen("ink", 3)), circle(pupil, y + 1, r * 0.62, "ink"),
    circle(pupil + r * 0.22, y - r * 0.22, r * 0.24, "white") }
end
function F.eyes(y, apart, r) return { F.eye(-(apart or 30), y, r), F.eye(apart or 30, y, r) } end
function F.lashes(y) return F.both(stroke({ "M-43", y - 8, "l-9-5M-38", y - 14, "l-6-8" }, "ink", 3)) end
function F.cheeks(y, apart) return F.both(ellipse(apart or 54, y, 13, 9, "#ff7a96", { opacity = 0.55 })) end

-- An open smile whose upper lip is at y.
function F.grin(y, half, teeth)
  local d = { "M", -half, y, "Q0", y + 7, half, y, "C", half, y + half * 1.2, -half, y + half * 1.2, -half, y, "Z" }
  return { clipped(path(d), { path(d, "#7a2347"), ellipse(0, y + half * 0.92, half * 0.55, half * 0.36, "#ff8fa3"),
    teeth }),
    path(d, "none", pen("ink", 3)) }
end

-- The character before a wall of its own colour and motifs, which helps a child to see what belongs together.
function F.portrait(character)
  local spots = { { -160, 44 }, { 162, 70 }, { -158, 180 }, { 160, 192 }, { -166, 368 }, { 170, 372 }, { -160, 470 },
    { 164, 460 } }
  return {
    rect(-204, -4, 408, 588, character.wall), ellipse(0, 290, 210, 330, radial({ "white", 0.6 }, { "white", 0 })),
    each(spots, function(at, i)
      return group({ opacity = 0.6 },
        silhouette("white", icon(character.motif, at[1], at[2], 40, { rotate = i * 47 % 50 - 25 })))
    end),
    rect(-204, 532, 408, 52, darker(character.wall, 0.1)), ellipse(0, 559, 120, 13, "ink", { opacity = 0.15 }),
    character.legs, F.neck(character.neck), character.body, character.head,
  }
end

return F
