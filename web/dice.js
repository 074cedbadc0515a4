// The die as the game's core shapes it (its dieShape: the faces on a 64 x 64 design grid, the pips
// on the unit square of the top face), drawn in SVG. The pips are mapped onto the top face with a
// projective transform so they foreshorten, and drawn as polygons whose points went through it.

const SVG = 'http://www.w3.org/2000/svg';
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

function pipPath(onTop, radius, [cu, cv]) {
  const points = [];
  for (let i = 0; i < PIP_POINTS; ++i) {
    const angle = (2 * Math.PI * i) / PIP_POINTS;
    const [x, y] = onTop(cu + radius * Math.cos(angle), cv + radius * Math.sin(angle));
    points.push(`${x.toFixed(2)} ${y.toFixed(2)}`);
  }
  return `M${points.join('L')}Z`;
}

function polygon(className, corners) {
  const shape = document.createElementNS(SVG, 'polygon');
  shape.setAttribute('class', `edge ${className}`);
  shape.setAttribute('points', corners.map((p) => p.join(',')).join(' '));
  return shape;
}

export class DieArt {
  constructor(shape) {
    this.shape = shape;
    const onTop = squareToQuad(shape.top);
    this.facePaths = shape.pips.map((pips) => pips.map((pip) => pipPath(onTop, shape.pipRadius, pip)).join(''));
  }

  // Draws the cube into the die's element once; showFace then only changes the pips.
  build(element) {
    const svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('viewBox', '0 0 64 64');
    svg.setAttribute('aria-hidden', 'true');
    svg.append(polygon('front', this.shape.front), polygon('side', this.shape.side), polygon('top', this.shape.top));
    const pips = document.createElementNS(SVG, 'path');
    svg.append(pips);
    element.append(svg);
    return pips;
  }

  showFace(pips, face) {
    pips.setAttribute('d', this.facePaths[face - 1] ?? '');
  }
}
