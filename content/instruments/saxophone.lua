-- A saxophone's body, drawn along the places {x, y, radius} from its cork to the rim of its bell.

local shapes = require "shapes"

local function mouthpiece(r)
  return place(0, 0, {
    rect(-16, -15, 30, 30, "#d9a066", { rx = 3 }),
    path("M-12-19H-54Q-78-16-104 6V12L-54 19H-12Z", "ink", pen("ink", 3)),
    path("M-104 13L-24 19V24L-60 23Z", "#ffe2a0"), stroke("M-58-11Q-74-8-86 0", "white", 3, { opacity = 0.45 }),
    rect(-50, -22, 24, 47, vertical("white", "grey"), { rx = 4 }),
  }, { scale = r / 15, rotate = 180, flip = true })
end

-- Gives the body, and the tube to put more on.
return function(points, metal, trim)
  local tube = shapes.tube(points)
  return {
    tube.draw(metal, 1),
    tube.at(1, mouthpiece),
    tube.at(#points, function(r)
      return {
        ellipse(0, 0, r * 0.36, r * 1.04, lighter(trim, 0.35), pen(darker(trim, 0.15), r * 0.03)),
        ellipse(r * 0.01, 0, r * 0.28, r * 0.92, horizontal(shapes.shade(metal, 0.95), shapes.shade(metal, 0.3))),
        ellipse(-r * 0.09, 0, r * 0.17, r * 0.58, darker(shapes.shade(metal, 1), 0.55)),
      }
    end),
  }, tube
end
