// The die is a cube seen from the front and above, its right side receding: the top face is a
// quadrilateral, and the pips are mapped onto it with a projective transform so they foreshorten.
// The pips are drawn as polygons whose points went through that transform.

const SVG = 'http://www.w3.org/2000/svg';

// The cube's corners on a 64 x 64 design grid.
const TOP_BACK_LEFT = [20, 5], TOP_BACK_RIGHT = [60, 5], TOP_FRONT_RIGHT = [46, 37],
  TOP_FRONT_LEFT = [3, 37], BOTTOM_FRONT_LEFT = [3, 61], BOTTOM_FRONT_RIGHT = [46, 61],
  BOTTOM_BACK_RIGHT = [60, 28];

// Pip centres on the unit square of the top face, by face - 1.
const PIPS = [
  [[0.5, 0.5]],
  [[0.25, 0.25], [0.75, 0.75]],
  [[0.25, 0.25], [0.5, 0.5], [0.75, 0.75]],
  [[0.25, 0.25], [0.75, 0.25], [0.25, 0.75], [0.75, 0.75]],
  [[0.25, 0.25], [0.75, 0.25], [0.5, 0.5], [0.25, 0.75], [0.75, 0.75]],
  [[0.25, 0.22], [0.75, 0.22], [0.25, 0.5], [0.75, 0.5], [0.25, 0.78], [0.75, 0.78]],
];
const PIP_RADIUS = 0.115;
const PIP_POINTS = 20;

// The projective map of the unit square onto the quadrilateral p0..p3, (0,0) going to p0,
// (1,0) to p1, (1,1) to p2 and (0,1) to p3.
function squareToQuad([[x0, y0], [x1, y1], [x2, y2], [x3, y3]]) {
  const sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
  const dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
  const den = dx1 * dy2 - dx2 * dy1;
  const g = (sx * dy2 - dx2 * sy) / den, h = (dx1 * sy - sx * dy1) / den;
  const a = x1 - x0 + g * x1, b = x3 - x0 + h * x3;
  const d = y1 - y0 + g * y1, e = y3 - y0 + h * y3;
  return (u, v) => {
    const w = g * u + h * v + 1;
    return [(a * u + b * v + x0) / w, (d * u + e * v + y0) / w];
  };
}

const onTop = squareToQuad([TOP_BACK_LEFT, TOP_BACK_RIGHT, TOP_FRONT_RIGHT, TOP_FRONT_LEFT]);

function pipPath([cu, cv]) {
  const points = [];
  for (let i = 0; i < PIP_POINTS; ++i) {
    const angle = (2 * Math.PI * i) / PIP_POINTS;
    const [x, y] = onTop(cu + PIP_RADIUS * Math.cos(angle), cv + PIP_RADIUS * Math.sin(angle));
    points.push(`${x.toFixed(2)} ${y.toFixed(2)}`);
  }
  return `M${points.join('L')}Z`;
}

const facePaths = PIPS.map((pips) => pips.map(pipPath).join(''));

function polygon(className, corners) {
  const shape = document.createElementNS(SVG, 'polygon');
  shape.setAttribute('class', `edge ${className}`);
  shape.setAttribute('points', corners.map((p) => p.join(',')).join(' '));
  return shape;
}

// Draws the cube into the die's element once; showFace then only changes the pips.
export function buildDie(element) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', '0 0 64 64');
  svg.setAttribute('aria-hidden', 'true');
  svg.append(
    polygon('front', [TOP_FRONT_LEFT, TOP_FRONT_RIGHT, BOTTOM_FRONT_RIGHT, BOTTOM_FRONT_LEFT]),
    polygon('side', [TOP_FRONT_RIGHT, TOP_BACK_RIGHT, BOTTOM_BACK_RIGHT, BOTTOM_FRONT_RIGHT]),
    polygon('top', [TOP_BACK_LEFT, TOP_BACK_RIGHT, TOP_FRONT_RIGHT, TOP_FRONT_LEFT]),
  );
  const pips = document.createElementNS(SVG, 'path');
  svg.append(pips);
  element.append(svg);
  return pips;
}

export function showFace(pips, face) {
  pips.setAttribute('d', facePaths[face - 1] ?? '');
}
