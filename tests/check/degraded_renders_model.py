#!/usr/bin/env python3
# How the grades of degraded_renders_test.cpp were worked out, apart from the checker: a 1-D
# model of one scan line at 660 nm through a 0.150 mm round aperture over the render's pixels,
# each pixel the exact mean of the blurred drawing over it. Run it to print every row's grade
# at 300, 600 and 1200 dpi with the measures that set it. Noise is not modelled: its row is
# argued in the test.
import math, sys
from functools import lru_cache

A = ["0001101","0011001","0010011","0111101","0100011","0110001","0101111","0111011","0110111","0001011"]
B = ["".join(reversed("".join('1' if c=='0' else '0' for c in a))) for a in A]
C = ["".join('1' if c=='0' else '0' for c in a) for a in A]
EAN13_PARITY = ["AAAAAA","AABABB","AABBAB","AABBBA","ABAABB","ABBAAB","ABBBAA","ABABAB","ABABBA","ABBABA"]
UPCE_PARITY0 = ["BBBAAA","BBABAA","BBAABA","BBAAAB","BABBAA","BAABBA","BAAABB","BABABA","BABAAB","BAABAB"]

def ean13(code):
    p = EAN13_PARITY[int(code[0])]
    m = "101"; chars=[]
    for i,d in enumerate(code[1:7]):
        s = p[i]; chars.append((len(m), int(d), s)); m += (A if s=='A' else B)[int(d)]
    m += "01010"
    for d in code[7:13]:
        chars.append((len(m), int(d), 'C')); m += C[int(d)]
    m += "101"
    return m, chars
def ean8(code):
    m="101"; chars=[]
    for d in code[:4]: chars.append((len(m), int(d),'A')); m+=A[int(d)]
    m+="01010"
    for d in code[4:8]: chars.append((len(m), int(d),'C')); m+=C[int(d)]
    m+="101"; return m, chars
def upce(code):
    ns=int(code[0]); cd=int(code[7]); p=UPCE_PARITY0[cd]
    if ns==1: p="".join('A' if c=='B' else 'B' for c in p)
    m="101"; chars=[]
    for i,d in enumerate(code[1:7]):
        chars.append((len(m), int(d), p[i])); m += (A if p[i]=='A' else B)[int(d)]
    m+="010101"; return m, chars
FACTS = {'ean13': (ean13, 11, 7, 22.85), 'upca': (lambda c: ean13('0'+c), 9, 9, 22.85),
         'ean8': (ean8, 7, 7, 18.23), 'upce': (upce, 9, 7, 22.85)}

def phi_int(t):
    return t*0.5*math.erfc(-t/math.sqrt(2)) + math.exp(-t*t/2)/math.sqrt(2*math.pi)
def cover(a,b,p0,p1,s):
    if s<=0: return max(0.0, min(b,p1)-max(a,p0))/(p1-p0)
    g=lambda t: phi_int(t/s)
    return s*(g(p1-a)-g(p0-a)-g(p1-b)+g(p0-b))/(p1-p0)

R_AP = 0.075
def C_ap(u):
    if u <= -R_AP: return 0.0
    if u >= R_AP: return 1.0
    return 0.5 + (u*math.sqrt(R_AP*R_AP-u*u) + R_AP*R_AP*math.asin(u/R_AP))/(math.pi*R_AP*R_AP)

def element_runs(m):
    runs=[]; i=m.index('1')
    while i < len(m):
        j=i
        while j<len(m) and m[j]==m[i]: j+=1
        runs.append((i,j,m[i])); i=j
    return runs

def scan(case, dpi, line):
    """reflectance samples along scan line `line` (0..9) and the sample step"""
    kind=case['kind']; code=case['code']; X=case.get('X',0.33)
    fn, lm, rm, hgt = FACTS[kind]
    mods, chars = fn(code)
    g = case.get('gain',0.0); s = case.get('blur',0.0)/2.5631
    ink = case.get('ink',0.03); ground = case.get('ground',0.88)
    yfrac = 0.1 + 0.8*line/9
    # patches in x (mm from the first bar's leading module), ink share
    patches=[]
    runs = element_runs(mods)
    for (i,j,c) in runs:
        if c=='1': patches.append((i*X-g/2, j*X+g/2, 1.0))
    for f in case.get('flaws',[]):
        if not (f.get('top',0) <= yfrac <= f.get('bottom',1)): continue
        e = f['element']; i,j,c = runs[e]
        cx=(i+j)/2*X + f.get('offset',0)
        patches.append((cx-f['width']/2, cx+f['width']/2, -f['depth'] if c=='1' else f['depth']))
    right = len(mods)*X
    for mk in case.get('marks',[]):
        if not (mk.get('top',0) <= yfrac <= mk.get('bottom',1)): continue
        if mk['left']:
            near = -g/2 - mk['gap']; patches.append((near-mk['width'], near, mk.get('depth',1)))
        else:
            near = right + g/2 + mk['gap']; patches.append((near, near+mk['width'], mk.get('depth',1)))
    # pixel grid: the render's origin is border + lm*X before the first bar
    border=3.0; ppm = dpi/25.4; p = 1/ppm
    origin = -(border + lm*X)
    x0 = -lm*X - 0.3; x1 = right + rm*X + 0.3
    # the profile a verifier takes spans the light margins
    pad=int(R_AP/p)+3
    k0 = int(math.floor((x0-origin)/p))-pad; k1 = int(math.ceil((x1-origin)/p))+pad
    reach = 6*s
    pix = {}
    for k in range(k0,k1):
        a = origin + k*p; b=a+p; v=0.0
        for (l,r,amt) in patches:
            if r+reach < a or l-reach > b: continue
            v += amt*cover(l,r,a,b,s)
        pix[k] = ground + v*(ink-ground)
    step=0.002; xs=[]; ys=[]
    x=x0
    while x<=x1:
        acc=0.0
        kf=int(math.floor((x-R_AP-origin)/p)); kl=int(math.floor((x+R_AP-origin)/p))
        for k in range(kf,kl+1):
            a=origin+k*p
            acc += pix[k]*(C_ap(a+p-x)-C_ap(a-x))
        xs.append(x); ys.append(acc); x+=step
    return xs, ys, mods, chars, X, lm, rm

def grade_line(case, dpi, line):
    xs, ys, mods, chars, X, lm, rm = scan(case, dpi, line)
    rmax=max(ys); rmin=min(ys); sc=rmax-rmin; gt=(rmax+rmin)/2
    # edges
    edges=[]
    for i in range(1,len(ys)):
        if (ys[i-1]-gt)*(ys[i]-gt) < 0 or (ys[i]==gt):
            t=(ys[i-1]-gt)/(ys[i-1]-ys[i]); edges.append((i-1, xs[i-1]+t*(xs[i]-xs[i-1])))
    # elements: quiet zone, bars/spaces..., quiet zone
    bounds=[0]+[e[0]+1 for e in edges]+[len(ys)]
    elems=[]
    for q in range(len(bounds)-1):
        seg=ys[bounds[q]:bounds[q+1]]
        dark = (seg[len(seg)//2] < gt)
        elems.append((dark, seg))
    # element reflectances
    refl=[min(sg) if d else max(sg) for d,sg in elems]
    ec=min(abs(refl[i]-refl[i+1]) for i in range(len(refl)-1)) if len(refl)>1 else 0
    ern=0.0
    for d,sg in elems:
        if d:
            peaks=[sg[i] for i in range(1,len(sg)-1) if sg[i]>=sg[i-1] and sg[i]>sg[i+1]]
            if peaks: ern=max(ern, max(peaks)-min(sg))
        else:
            vals=[sg[i] for i in range(1,len(sg)-1) if sg[i]<=sg[i-1] and sg[i]<sg[i+1]]
            if vals: ern=max(ern, max(sg)-min(vals))
    res={'sc':sc,'rmin':rmin,'rmax':rmax,'ecmin':ec,'mod':ec/sc if sc>0 else 0,'def':ern/sc if sc>0 else 1}
    # decode
    widths=[edges[i+1][1]-edges[i][1] for i in range(len(edges)-1)]
    exp_runs=element_runs(mods)
    ok = len(widths)==len(exp_runs) and len(edges)>0
    V=1.0; why=''
    if ok:
        # quiet zones: the light margins must be clear of dark elements
        first=edges[0][1]; last=edges[-1][1]
        if first - xs[0] < lm*X - 0.3 - 1e-9 or xs[-1]-last < rm*X - 0.3 - 1e-9: ok=False; why='quiet zone'
    else: why='elements %d != %d'%(len(widths),len(exp_runs))
    if ok:
        mod_to_el={}
        for idx,(i,j,c) in enumerate(exp_runs): mod_to_el[i]=idx
        table={}
        for sets,name in ((A,'A'),(B,'B'),(C,'C')):
            for d,pat in enumerate(sets):
                rr=[]; i=0
                while i<7:
                    j=i
                    while j<7 and pat[j]==pat[i]: j+=1
                    rr.append((j-i, pat[i])); i=j
                e1=rr[0][0]+rr[1][0]; e2=rr[1][0]+rr[2][0]
                bars=sum(n for n,c in rr if c=='1')
                table.setdefault((name if name=='C' else 'AB', e1, e2), []).append((d,name,bars))
        for (start,digit,sett) in chars:
            el=mod_to_el[start]; w=widths[el:el+4]; T=sum(w)
            n=[x*7/T for x in w]
            e1=n[0]+n[1]; e2=n[1]+n[2]
            E1=int(math.floor(e1+0.5)); E2=int(math.floor(e2+0.5))
            v=min(1-2*abs(e1-E1), 1-2*abs(e2-E2))
            cands=table.get(('C' if sett=='C' else 'AB',E1,E2),[])
            if not cands: ok=False; why='no char'; break
            if len(cands)>1:
                barsm = (n[1]+n[3]) if sett!='C' else (n[0]+n[2])
                best=min(cands,key=lambda c: abs(c[2]-barsm))
                v=min(v, 1-abs(barsm-best[2]))
                cands=[best]
            d,name,_=cands[0]
            if d!=digit or name!=sett: ok=False; why='misread'; break
            V=min(V,v)
    res['decoded']=ok; res['V']=V if ok else 0; res['why']=why
    def at_least(v,b): 
        for i,t in enumerate(b):
            if v>=t: return 4-i
        return 0
    def at_most(v,b):
        for i,t in enumerate(b):
            if v<=t: return 4-i
        return 0
    gr=[4 if ok else 0, at_least(sc,(0.70,0.55,0.40,0.20)), 4 if rmin<=0.5*rmax else 0,
        4 if ec>=0.15 else 0, at_least(res['mod'],(0.70,0.60,0.50,0.40)), at_most(res['def'],(0.15,0.20,0.25,0.30)),
        at_least(res['V'],(0.62,0.50,0.37,0.25)) if ok else 0]
    res['grade']=min(gr); res['grades']=gr
    return res

def grade(case, dpi):
    partial=any(f.get('top',0)>0 or f.get('bottom',1)<1 for f in case.get('flaws',[])+case.get('marks',[]))
    if partial: lines=[grade_line(case,dpi,i) for i in range(10)]
    else: lines=[grade_line(case,dpi,0)]*10
    g=round(sum(l['grade'] for l in lines)/10,1)
    letter='A' if g>=3.5 else 'B' if g>=2.5 else 'C' if g>=1.5 else 'D' if g>=0.5 else 'F'
    return g, letter, lines

def widest(c, bar):
    m,_=FACTS[c['kind']][0](c['code']); runs=element_runs(m)
    best=0 if bar else 1
    for e in range(best,len(runs),2):
        if runs[e][1]-runs[e][0] > runs[best][1]-runs[best][0]: best=e
    return best
def show(name,c):
  out=[]
  for dpi in (300,600,1200):
    g,l,lines=grade(c,dpi)
    L=min(lines,key=lambda L:L['grade'])
    out.append('%d:%.1f%s sc%.3f mod%.3f V%.3f def%.3f %s'%(dpi,g,l,L['sc'],L['mod'],L['V'],L['def'],L['why']))
  print(name.ljust(30),' | '.join(out))

E='5901234123457'
WB=20; WS=41
def lin(c):
    c=c/255; return c/12.92 if c<=0.04045 else ((c+0.055)/1.055)**2.4
cases=[
 ('clean black on white', dict(kind='ean13',code=E)),
 ('SC 78', dict(kind='ean13',code=E,ink=0.06,ground=0.84)),
 ('SC 65', dict(kind='ean13',code=E,ink=0.10,ground=0.75)),
 ('SC 54', dict(kind='ean13',code=E,ink=0.20,ground=0.74)),
 ('SC 30', dict(kind='ean13',code=E,ink=0.25,ground=0.55)),
 ('grey bars over half the paper', dict(kind='ean13',code=E,ink=0.40,ground=0.75)),
 ('black on yellow', dict(kind='ean13',code=E,ink=0.04,ground=0.80)),
 ('black on red stock', dict(kind='ean13',code=E,ink=0.04,ground=0.62)),
 ('black on kraft', dict(kind='ean13',code=E,ink=0.04,ground=0.48)),
 ('red ink on white', dict(kind='ean13',code=E,ink=lin(0xE6),ground=0.88)),
 ('dark blue ink on white', dict(kind='ean13',code=E,ink=lin(0x1C),ground=0.88)),
 ('gain +0.08', dict(kind='ean13',code=E,gain=0.08)),
 ('gain +0.10', dict(kind='ean13',code=E,gain=0.10)),
 ('gain +0.12', dict(kind='ean13',code=E,gain=0.12)),
 ('gain +0.15', dict(kind='ean13',code=E,gain=0.15)),
 ('loss -0.08', dict(kind='ean13',code=E,gain=-0.08)),
 ('loss -0.12', dict(kind='ean13',code=E,gain=-0.12)),
 ('blur 0.10', dict(kind='ean13',code=E,blur=0.10)),
 ('blur 0.13', dict(kind='ean13',code=E,blur=0.13)),
 ('blur 0.28', dict(kind='ean13',code=E,blur=0.28)),
 ('blur 0.32', dict(kind='ean13',code=E,blur=0.32)),
 ('blur 0.37', dict(kind='ean13',code=E,blur=0.37)),
 ('void 0.02 d0.6', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.02,depth=0.6)])),
 ('void 0.02 d1.0', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.02,depth=1.0)])),
 ('void 0.03 d0.75', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.03,depth=0.75)])),
 ('void 0.03 d0.9', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.03,depth=0.9)])),
 ('void 0.034 d1.0', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.034,depth=1.0)])),
 ('void 0.06 d1.0', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.06,depth=1.0)])),
 ('speck 0.04 d0.55', dict(kind='ean13',code=E,flaws=[dict(element=WS,width=0.04,depth=0.55)])),
 ('speck 0.04 d0.70', dict(kind='ean13',code=E,flaws=[dict(element=WS,width=0.04,depth=0.70)])),
 ('speck 0.045 d0.75', dict(kind='ean13',code=E,flaws=[dict(element=WS,width=0.045,depth=0.75)])),
 ('void spot lines 1-3', dict(kind='ean13',code=E,flaws=[dict(element=WB,width=0.25,depth=1,top=0,bottom=0.32)])),
 ('ink spot lines 6-10', dict(kind='ean13',code=E,flaws=[dict(element=WS,width=0.25,depth=1,top=0.5,bottom=1)])),
 ('mark in left margin lines 1-5', dict(kind='ean13',code=E,marks=[dict(left=True,gap=1.0,width=0.5,top=0,bottom=0.5)])),
 ('mark in right margin', dict(kind='ean13',code=E,marks=[dict(left=False,gap=1.0,width=0.5)])),
 ('mark beyond left margin', dict(kind='ean13',code=E,marks=[dict(left=True,gap=4.5,width=0.5)])),
 ('faint mark in left margin', dict(kind='ean13',code=E,marks=[dict(left=True,gap=1.0,width=1.0,depth=0.22)])),
 ('ean8', dict(kind='ean8',code='96385074')),
 ('upca', dict(kind='upca',code='036000291452')),
 ('upce ns0', dict(kind='upce',code='04252614')),
 ('upce ns1', dict(kind='upce',code='12345670')),
 ('addon 2', dict(kind='ean13',code=E)),
 ('addon 5', dict(kind='ean13',code='9780201379624')),
 ('80% blur 0.20', dict(kind='ean13',code=E,X=0.264,blur=0.20)),
]
if __name__ == '__main__':
    for n,c in cases: show(n,c)
