-- Sunglasses. The lenses are see-through enough for a blink to show.

local D = require "draw"
local G = {}

local function glass(d, frame, tint, width)
  return {
    path(d, vertical({ darker(tint, 0.5), 0.86 }, { tint, 0.56 })),
    clipped(path(d), stroke("M-30 14L6-34M-12 20L24-28", "white", 6, { opacity = 0.32 })), D.cord(d, frame, width or 5),
  }
end

-- A pair of lenses whose right one is `d`, drawn round the eye.
local function pair(d, width, behind)
  return function(frame, tint)
    return { front = {
      D.both(D.cord("M82-140L112-146", frame, 4)), D.cord("M-16-138Q0-148 16-138", frame, 4),
      D.both(place(49, -132, { behind and behind(frame), glass(d, frame, tint, width) })),
    } }
  end
end

G.round = pair(D.oval(0, 0, 35))
G.hearts = pair "M0 36C-30 18-42 0-38-16C-34-36-8-38 0-22C8-38 34-36 38-16C42 0 30 18 0 36Z"
G.stars = pair(starPath(0, 1, 46, 29))
G.square = pair("M-36-26Q0-32 40-28Q42 26 20 29H-16Q-36 26-36-26Z", 7)
G.catEye = pair("M-35-12C-24-32 20-26 50-38C46 10 28 29 0 29C-24 29-37 10-35-12Z", 6)
G.pilot = pair("M-34-18C-30-32 34-34 38-12C42 16 28 36 8 34C-16 32-38 6-34-18Z", 2)
G.hexagons = pair "M-38 0L-20-32H20L38 0L20 32H-20Z"
G.flowers = pair(D.oval(0, 0, 29), 3, function(frame)
  return path(D.bumps(0, 0, 38, 38, 10) .. table.concat(D.oval(0, 0, 29), " "), frame,
    pen(D.edge(frame), 2.6, { fill_rule = "evenodd" }))
end)
G.butterfly = pair "M-38-8C-20-44 46-56 48-26Q48-6 32 2C46 24 22 42 0 32Q-30 20-38-8Z"

function G.visor(frame, tint)
  local d = D.mirror "M0-32L84-32Q102-30 100-6C96 26 70 32 40 30Q20 28 12 14Q6 8 0 8"
  return { front = { D.both(D.cord("M98-142L113-144", frame, 14)), place(0, -132, glass(d, frame, tint, 6)) } }
end

return G
