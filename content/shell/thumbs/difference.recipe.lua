-- The thumbnails of the spot-the-difference menu.

local subjects = { "tractor", "tropical-fish", "elephant", "castle", "rocket", "snowman", "birthday-cake", "sailboat", "teddy-bear", "circus-tent" }

for i, subject in ipairs(subjects) do
  picture { name = "thumbs/difference/" .. i - 1, size = { 240, 170 }, svg = {
    rect(0, 0, 240, 170, lighter(bright(i), 0.7), { rx = 20 }), icon(subject, 120, 85, 136),
  } }
end
