-- The thumbnails of the drawing menu.

local subjects = { "rabbit", "duck", "chicken", "ewe", "fox", "bear", "panda", "koala", "penguin", "frog", "snail", "honeybee", "octopus", "crab", "dolphin", "spouting-whale", "unicorn", "sauropod", "airplane", "bus", "locomotive", "tractor", "castle", "sunflower", "strawberry", "ice-cream", "guitar", "balloon", "rainbow" }

for i, subject in ipairs(subjects) do
  picture { name = "thumbs/freehand/" .. i - 1, size = { 240, 170 }, svg = {
    rect(0, 0, 240, 170, lighter(bright(i), 0.7), { rx = 20 }), icon(subject, 120, 85, 136),
  } }
end
